// Associative array of the chip I/O library: integer and text keys, tagged values,
// JSON mapping and a readable text form that parses back.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Thread-safety: reentrant per object; the text-form settings and the conversion
// buffer are process-wide and unsynchronised, so callers serialise their use.
class AArray
{
public:
    // A tagged value: m_kind names the slot of m_v that counts. The tag and its slot have to
    // change together, because the inline accessors trust the tag alone.
    class Value
    {
    public:
        // The numbers run parallel to QJsonValue::Type except for 5, which is Object in Qt and Int
        // here. A Qt type therefore cannot simply be cast to a Kind; objects need their own case.
        enum Kind { Null = 0, Bool = 1, Real = 2, Text = 3, Array = 4, Int = 5, Undefined = 128 };

        // One slot per kind side by side; only the slot of the current kind means anything.
        struct CValue
        {
            // Held by pointer because AArray is still incomplete here and itself contains Values.
            // A unique_ptr cannot be copied, which is why CValue needs a handwritten assignment.
            std::unique_ptr<AArray> array;
            int i = 0;
            double d = 0.0;
            std::unique_ptr<std::string> s;
            bool b = false;

            CValue() = default;
            // The default member initialisers run before the body, so the assignment starts from
            // null pointers and zeroed slots instead of uninitialised memory.
            CValue(const CValue &other) { *this = other; }
            CValue &operator=(const CValue &other);
            void clear();
        };

        Value();
        Value(int v);
        Value(double v);
        Value(bool v);
        Value(const std::string &v);
        // Without this overload a text literal would pick Value(bool), since the built-in
        // pointer-to-bool conversion beats the user-defined one to std::string. "0" would then be
        // stored as true.
        Value(const char *v);
        Value(const QString &v);
        Value(const AArray &v);
        Value(const QJsonValue &v);
        Value(const Value &other);
        Value &operator=(const Value &other);
        ~Value();

        int kind() const { return m_kind; }
        bool is_null() const { return m_kind == Null; }
        bool is_bool() const { return m_kind == Bool; }
        bool is_double() const { return m_kind == Real; }
        bool is_string() const { return m_kind == Text; }
        bool is_array() const { return m_kind == Array; }
        bool is_int() const { return m_kind == Int; }
        bool is_undefined() const { return m_kind == Undefined; }
        // Bool counts as a number here, whereas is_double and is_int each accept only their own
        // kind. Test is_bool first where a flag must be told apart from a number.
        bool is_number() const { return m_kind == Bool || m_kind == Real || m_kind == Int; }
        bool empty() const;
        size_t size() const;
        size_t count() const { return size(); }

        // None of the index operators is const, so elements of a const Value are reached through
        // array() instead.
        Value &operator[](int i);
        Value &operator[](const std::string &key);
        Value &operator[](const char *key);
        Value &operator[](const QString &key);

        // Conversions throw a const char* message for kinds they cannot convert.
        bool toBool() const;
        int toInt() const;
        unsigned int toUint() const;
        double toReal() const;
        const char *toStr() const;
        std::string toString() const;
        QString toQString() const;
        QJsonValue toQJsonValue() const;

        // The nested array of an array value (null for other kinds).
        AArray *array() { return m_kind == Array ? m_v.array.get() : nullptr; }
        // The value keeps ownership of the nested array, so the pointer must not be deleted and is
        // dead once the value is destroyed.
        const AArray *array() const { return m_kind == Array ? m_v.array.get() : nullptr; }

    private:
        friend class AArray;
        friend std::ostream &operator<<(std::ostream &os, const Value &v);
        double _Numeric() const;
        std::string _String() const;
        AArray &makeArray();

        int m_kind = Null;
        CValue m_v;
    };

    struct Key
    {
        int kind = 0; // 0 integer key, 1 text key
        int index = 0;
        std::string str;
    };

    using WalkFn = bool (*)(const Key &key, Value &value, void *user);
    using PathWalkFn = bool (*)(const std::list<Key> &path, Value &value, void *user);

    AArray() = default;
    // Copying cannot be left to the compiler: m_cursor is an iterator into this object's own
    // m_str, and a memberwise copy would point into the source's map.
    AArray(const AArray &other);
    AArray &operator=(const AArray &other);
    AArray &operator=(const QJsonArray &json);
    AArray &operator=(const QJsonObject &json);
    ~AArray() = default;

    void clear();
    // Text keys and the cursor are untouched, so no cursor reset is needed here. Emptying m_str,
    // by contrast, invalidates m_cursor.
    void clear_intKey() { m_int.clear(); }
    void clear_stringKey();

    Value &operator[](int i);
    // The const form returns a copy, so changes to the result never reach the array. Keep it in a
    // local before taking a pointer from its array(), or that pointer dangles.
    Value operator[](int i) const;
    Value &operator[](const std::string &key);
    // The key must not be null, because it goes straight into a std::string.
    Value &operator[](const char *key) { return (*this)[std::string(key)]; }
    Value &operator[](const QString &key) { return (*this)[key.toStdString()]; }
    Value operator[](const std::string &key) const;
    Value operator[](const char *key) const { return (*this)[std::string(key)]; }
    Value operator[](const QString &key) const { return (*this)[key.toStdString()]; }

    // There is no overload for real numbers or std::string: a double would be ambiguous between
    // int and bool. Assign those through operator[], which converts them to a Value.
    AArray &insert(const char *key, int v);
    AArray &insert(const char *key, bool v);
    AArray &insert(const char *key, const AArray &v);
    AArray &insert(const char *key, const char *v);
    AArray &append(int v);
    AArray &append(bool v);
    AArray &append(const AArray &v);
    AArray &append(const char *v);
    bool remove(const char *key);
    bool remove(int i);

    // Both key spaces are added, so three integer slots and two text keys give 5. To loop over
    // indexes use count_int(), whose valid range is 0 to count_int() - 1.
    size_t count() const { return m_int.size() + m_str.size(); }
    size_t count_int() const { return m_int.size(); }
    size_t count_str() const { return m_str.size(); }
    int cnt_strkey() const { return int(m_str.size()); }
    bool empty() const { return count() == 0; }
    // Negative indexes are reported as absent (see the comment in the source).
    bool is_set(int i) const;
    // Only the presence of the key is tested, so a key holding a Null value is still set.
    bool is_set(const std::string &key) const { return m_str.count(key) != 0; }
    bool is_set(const char *key) const { return key && is_set(std::string(key)); }
    bool is_set(const QString &key) const { return is_set(key.toStdString()); }
    void get_str_keys(std::vector<std::string> &keys) const;
    // The position lives in the object, not with the caller, so two interleaved key loops over one
    // array would disturb each other.
    const char *find_firstKey();
    const char *find_nextKey();

    // The callback is a plain function pointer, so a capturing lambda does not fit; pass state
    // through user. The value arrives by non-const reference and can be edited in place.
    bool for_each(WalkFn fn, void *user);
    void for_each_path(PathWalkFn fn, void *user);

    QJsonObject toQJsonObject() const;
    QJsonArray toQJsonArray() const;

    // Text form.
    bool parse(std::istream &in, std::ostream *messages, unsigned long line);
    void print_r_helper(std::ostream &os, int level) const;

    // These settings apply to every array in the process. Text must be read with the settings it
    // was written with, so restore any temporary change.
    static std::string serialized_null;
    static std::string serialized_true;
    static std::string serialized_false;
    static std::string serialized_Array;
    static std::string serialized_keyval_sep;
    static std::string include_string;
    static char serialized_quote;
    static char serialized_pair_sep;
    static char serialized_array_begin;
    static char serialized_array_end;
    static char serialized_continuation;
    static char inline_comment_begin;

    static void set_serialization_string_null(const std::string &s) { serialized_null = s; }
    static void set_serialization_string_bools(const std::string &t, const std::string &f)
    {
        serialized_true = t;
        serialized_false = f;
    }
    static void set_serialization_string_Array(const std::string &s) { serialized_Array = s; }
    static void set_serialization_string_keyval_sep(const std::string &s)
    {
        serialized_keyval_sep = s;
    }
    static void set_include_string(const std::string &s) { include_string = s; }
    static void set_serialization_char_quote(char c) { serialized_quote = c; }
    static void set_serialization_char_pair_sep(char c) { serialized_pair_sep = c; }
    static void set_serialization_char_array_delimiters(char b, char e)
    {
        serialized_array_begin = b;
        serialized_array_end = e;
    }
    static void set_inline_comment_char(char c) { inline_comment_begin = c; }

    // The helpers take line by reference and can share one running count, while parse takes it by
    // value and leaves its caller's counter unchanged.
    static bool skip_whitespace(std::istream &in, unsigned long &line);
    static bool read_quoted_string(std::istream &in, std::string &out, unsigned long &line);
    static bool parse_value(std::istream &in, Value &target, std::ostream *messages,
                            unsigned long &line);

    friend bool operator==(const AArray &a, const AArray &b);

private:
    bool walk(WalkFn fn, void *user);
    void walkPath(PathWalkFn fn, void *user, std::list<Key> &path);

    // Integer keys are vector positions. Growth can move the elements, so do not hold a reference
    // to one across an append.
    std::vector<Value> m_int;
    // A std::map orders the text keys by character value, so insertion order is not kept.
    std::map<std::string, Value> m_str;
    std::map<std::string, Value>::iterator m_cursor;
    // A default-constructed iterator may not be compared or dereferenced, so this flag has to be
    // checked before m_cursor is used.
    bool m_cursorValid = false;
};

bool operator==(const AArray::Value &a, const AArray::Value &b);
bool operator==(const AArray::Value &a, int b);
bool operator==(const AArray::Value &a, double b);
bool operator==(const AArray::Value &a, const std::string &b);
// Keeps a comparison with a text literal from converting the pointer to bool and choosing the bool
// overload.
bool operator==(const AArray::Value &a, const char *b);
bool operator==(const AArray::Value &a, const QString &b);
bool operator==(const AArray::Value &a, bool b);

std::ostream &operator<<(std::ostream &os, const AArray &a);
std::ostream &operator<<(std::ostream &os, const AArray::Value &v);
std::istream &operator>>(std::istream &in, AArray &a);

bool array_key_exists(const char *key, const AArray &a);
bool array_key_exists(const std::string &key, const AArray &a);
bool array_key_exists(int i, const AArray &a);
AArray array_merge(const AArray &a, const AArray &b);
// C variadic arguments carry neither count nor type, so a call must pass exactly what the
// definition reads; the compiler does not check it.
AArray array_create(const char *first, ...);
AArray array_create(int first, ...);
AArray array_pair_create(const char *key, const char *value, ...);
std::string ucfirst(std::string text);
