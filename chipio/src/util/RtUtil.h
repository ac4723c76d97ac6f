// Small text, path, number and bit-field helpers of the chip I/O library.
#pragma once

namespace rt {

// The C-string results of file_suffix, dirname, basename, int2str, upper_case and
// lower_case live in one 256-byte buffer shared by all six: a result stays valid
// until the next call of any of them. Not thread-safe for that reason.
bool path_exist(const char *path);
bool file_exist(const char *path);
bool dir_exist(const char *path);
const char *file_suffix(const char *name);
const char *dirname(const char *path);
const char *basename(const char *path);
unsigned int str2int(const char *text);
const char *int2str(unsigned int value, int hex);
const char *upper_case(const char *text);
const char *lower_case(const char *text);
bool is_number(const char *text);
unsigned int get_bit_field(unsigned int value, int low, int high);
void set_bit_field(unsigned int &reg, unsigned int value, int low, int high);

} // namespace rt
