// Associative array: values, access, conversions, JSON mapping, walks, merge and text form.
#include "chips/AArray.h"

#include <QJsonDocument>

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>

namespace {

// Conversions of booleans, reals and integers to C text share this buffer.
char tbuf[64];

// A parsed integer key may extend the dense integer part by at most this much;
// larger keys would make one line of text allocate gigabytes.
constexpr unsigned long kMaxKeyGrowth = 65536;
// Nested arrays and includes recurse; a hostile or self-including text must not
// exhaust the stack.
constexpr int kMaxParseDepth = 200;
// Per thread, so parallel parses do not use up each other's allowance. Included files add to the
// same count because they are parsed within the same call chain.
thread_local int gParseDepth = 0;

// parse and parse_value each hold one, so every array level costs two steps: the top array sits at
// depth 1, the next at 3, and the 101st would be at 201, over the limit of 200. The destructor
// gives the step back on every return path.
struct DepthGuard
{
    DepthGuard() { ++gParseDepth; }
    ~DepthGuard() { --gParseDepth; }
    bool tooDeep() const { return gParseDepth > kMaxParseDepth; }
};

// Drops the fraction and clamps, since casting a double outside int's range is undefined: 3e9
// gives 2147483647 and -2.9 gives -2. NaN gives 0.
int saturateToInt(double d)
{
    if (std::isnan(d))
        return 0;
    d = std::trunc(d);
    if (d >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (d <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return int(d);
}

// Wraps instead of clamping: the value passes through a signed 64-bit integer and keeps its low 32
// bits, so -1.0 gives 4294967295 and 4294967301.0 gives 5. Magnitudes that the 64-bit cast could
// not hold give 0.
unsigned int lowBitsOf(double d)
{
    if (std::isnan(d))
        return 0;
    d = std::trunc(d);
    if (d >= 9.2e18 || d <= -9.2e18)
        return 0;
    return unsigned(static_cast<unsigned long long>(static_cast<long long>(d)) & 0xFFFFFFFFu);
}

void newline(std::ostream &os)
{
    os << '\n';
    os.flush();
}

} // namespace

// The printer and the parser share these settings for every array in the process, so text written
// under other settings may no longer parse. The words must start with different characters,
// because parse_value picks its branch from one character.
std::string AArray::serialized_null = "null";
std::string AArray::serialized_true = "true";
std::string AArray::serialized_false = "false";
std::string AArray::serialized_Array = "Array";
std::string AArray::serialized_keyval_sep = "=>";
std::string AArray::include_string = "include";
char AArray::serialized_quote = '\'';
char AArray::serialized_pair_sep = ',';
char AArray::serialized_array_begin = '{';
char AArray::serialized_array_end = '}';
char AArray::serialized_continuation = '.';
char AArray::inline_comment_begin = '#';

// ---------------------------------------------------------------- payload

AArray::Value::CValue &AArray::Value::CValue::operator=(const CValue &other)
{
    if (this == &other)
        return *this;
    // other must not live inside this payload, because clear destroys the nested array before
    // other is read. Value::operator= meets this by passing a separate copy.
    clear();
    if (other.array)
        array = std::make_unique<AArray>(*other.array);
    if (other.s)
        s = std::make_unique<std::string>(*other.s);
    i = other.i;
    d = other.d;
    b = other.b;
    return *this;
}

void AArray::Value::CValue::clear()
{
    array.reset();
    s.reset();
}

// ---------------------------------------------------------------- Value

AArray::Value::Value() = default;
AArray::Value::~Value() = default;

AArray::Value::Value(int v) : m_kind(Int) { m_v.i = v; }
AArray::Value::Value(double v) : m_kind(Real) { m_v.d = v; }
AArray::Value::Value(bool v) : m_kind(Bool) { m_v.b = v; }
AArray::Value::Value(const std::string &v) : m_kind(Text)
{
    m_v.s = std::make_unique<std::string>(v);
}
// Without this overload a string literal would become a bool, as the pointer-to-bool conversion
// outranks the one to std::string.
AArray::Value::Value(const char *v) : m_kind(Text) { m_v.s = std::make_unique<std::string>(v); }
AArray::Value::Value(const QString &v) : m_kind(Text)
{
    m_v.s = std::make_unique<std::string>(v.toUtf8().toStdString());
}
AArray::Value::Value(const AArray &v) : m_kind(Array) { m_v.array = std::make_unique<AArray>(v); }

// Every JSON number becomes Real, so a JSON 5 compares unequal to an Int 5. Arrays and objects
// recurse through AArray's JSON assignments, which build their elements with this constructor.
AArray::Value::Value(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        m_kind = Null;
        break;
    case QJsonValue::Bool:
        m_kind = Bool;
        m_v.b = v.toBool();
        break;
    case QJsonValue::Double:
        m_kind = Real;
        m_v.d = v.toDouble();
        break;
    case QJsonValue::String:
        m_kind = Text;
        m_v.s = std::make_unique<std::string>(v.toString().toUtf8().toStdString());
        break;
    case QJsonValue::Array:
        m_kind = Array;
        m_v.array = std::make_unique<AArray>();
        *m_v.array = v.toArray();
        break;
    case QJsonValue::Object:
        m_kind = Array;
        m_v.array = std::make_unique<AArray>();
        *m_v.array = v.toObject();
        break;
    default:
        m_kind = Undefined;
        break;
    }
}

AArray::Value::Value(const Value &other) : m_kind(other.m_kind), m_v(other.m_v) {}

AArray::Value &AArray::Value::operator=(const Value &other)
{
    if (this == &other)
        return *this;
    // Copy first: other may live inside our own nested array.
    CValue copy(other.m_v);
    // Read before m_v changes, as that assignment may destroy other.
    int kind = other.m_kind;
    m_v = copy;
    m_kind = kind;
    return *this;
}

// Asks about missing content, not about a zero value: an empty string, 0 and false all count as
// non-empty.
bool AArray::Value::empty() const
{
    if (m_kind == Null)
        return true;
    if (m_kind == Array)
        return !m_v.array || m_v.array->empty();
    return false;
}

size_t AArray::Value::size() const
{
    return (m_kind == Array && m_v.array) ? m_v.array->count() : 0;
}

// Turns any other kind into an empty array, so indexing an Int 5 discards the 5. The subscript
// operators below go through here, which makes them writes even when the caller only means to
// read.
AArray &AArray::Value::makeArray()
{
    if (m_kind != Array || !m_v.array) {
        m_v.clear();
        m_kind = Array;
        m_v.array = std::make_unique<AArray>();
    }
    return *m_v.array;
}

AArray::Value &AArray::Value::operator[](int i) { return makeArray()[i]; }
AArray::Value &AArray::Value::operator[](const std::string &key) { return makeArray()[key]; }
AArray::Value &AArray::Value::operator[](const char *key) { return makeArray()[key]; }
AArray::Value &AArray::Value::operator[](const QString &key) { return makeArray()[key]; }

bool AArray::Value::toBool() const
{
    switch (m_kind) {
    case Null:
        return false;
    case Bool:
        return m_v.b;
    case Real:
        return m_v.d != 0.0;
    case Int:
        return m_v.i != 0;
    // The two words match in any case. Other text goes through toInt, which yields 0 for anything
    // but a whole number, so "2" is true while "yes" and "0.5" are false.
    case Text: {
        const QString t = QString::fromUtf8(m_v.s ? m_v.s->c_str() : "");
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        return t.toInt() != 0;
    }
    default:
        // Undefined and Array end up here. The thrown object is a const char*, which a handler for
        // std::exception does not catch; the other conversions throw the same type.
        throw "Can not convert AArray::Value to bool.";
    }
}

int AArray::Value::toInt() const
{
    switch (m_kind) {
    case Null:
        return 0;
    case Bool:
        return m_v.b ? 1 : 0;
    case Real:
        return saturateToInt(m_v.d);
    case Int:
        return m_v.i;
    case Text:
        return QString::fromUtf8(m_v.s ? m_v.s->c_str() : "").toInt();
    default:
        throw "Can not convert AArray::Value to unsigned int.";
    }
}

unsigned int AArray::Value::toUint() const
{
    switch (m_kind) {
    case Null:
        return 0;
    case Bool:
        return m_v.b ? 1 : 0;
    case Real:
        return lowBitsOf(m_v.d);
    case Int:
        return unsigned(m_v.i);
    case Text:
        return QString::fromUtf8(m_v.s ? m_v.s->c_str() : "").toUInt();
    default:
        throw "Can not convert AArray::Value to unsigned int.";
    }
}

double AArray::Value::_Numeric() const
{
    switch (m_kind) {
    case Bool:
        return m_v.b ? 1.0 : 0.0;
    case Real:
        return m_v.d;
    case Int:
        return m_v.i;
    case Text:
        return QString::fromUtf8(m_v.s ? m_v.s->c_str() : "").toDouble();
    default:
        throw "Can not convert AArray::Value to int or double. ";
    }
}

double AArray::Value::toReal() const { return _Numeric(); }

std::string AArray::Value::_String() const
{
    // Large enough for the longest "%f" output: the largest double has 309 digits before the
    // point, 317 characters with sign, point and six decimals.
    char buf[400];
    switch (m_kind) {
    case Null:
        return std::string();
    case Bool:
        return m_v.b ? "true" : "false";
    case Real:
        std::snprintf(buf, sizeof buf, "%f", m_v.d);
        return buf;
    case Int:
        std::snprintf(buf, sizeof buf, "%d", m_v.i);
        return buf;
    case Text:
        return m_v.s ? *m_v.s : std::string();
    default:
        throw "Can not convert AArray::Value to string. ";
    }
}

// Text returns a pointer into the value itself, valid until the value changes. Other kinds return
// tbuf, which the next such call on any value overwrites, so copy the result before converting a
// second value.
const char *AArray::Value::toStr() const
{
    if (m_kind == Text)
        return m_v.s ? m_v.s->c_str() : "";
    const std::string s = _String();
    // A huge real does not fit: the text is cut to the buffer rather than overrun it.
    std::snprintf(tbuf, sizeof tbuf, "%s", s.c_str());
    return tbuf;
}

std::string AArray::Value::toString() const { return _String(); }

QString AArray::Value::toQString() const { return QString::fromUtf8(_String().c_str()); }

QJsonValue AArray::Value::toQJsonValue() const
{
    switch (m_kind) {
    case Bool:
        return QJsonValue(m_v.b);
    case Real:
        return QJsonValue(m_v.d);
    case Int:
        return QJsonValue(m_v.i);
    case Text:
        return QJsonValue(QString::fromUtf8(m_v.s ? m_v.s->c_str() : ""));
    // A JSON container holds either keys or positions. One string key is enough to make the result
    // an object, which takes the string-keyed entries; an empty array also becomes an object.
    case Array: {
        const AArray &a = *m_v.array;
        if (a.count_str() > 0 || a.count() == 0)
            return a.toQJsonObject();
        return a.toQJsonArray();
    }
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

// Kinds must match before values are compared, so Int 1 differs from Real 1.0 and from Bool true.
// The overloads for plain C++ types wrap their operand in a Value and follow the same rule.
bool operator==(const AArray::Value &a, const AArray::Value &b)
{
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case AArray::Value::Bool:
        return a.toBool() == b.toBool();
    case AArray::Value::Real:
        return a.toReal() == b.toReal();
    case AArray::Value::Int:
        return a.toInt() == b.toInt();
    case AArray::Value::Text:
        return a.toString() == b.toString();
    case AArray::Value::Array:
        return *a.array() == *b.array();
    default:
        return true;
    }
}
bool operator==(const AArray::Value &a, int b) { return a == AArray::Value(b); }
bool operator==(const AArray::Value &a, double b) { return a == AArray::Value(b); }
bool operator==(const AArray::Value &a, const std::string &b) { return a == AArray::Value(b); }
bool operator==(const AArray::Value &a, const char *b) { return a == AArray::Value(b); }
bool operator==(const AArray::Value &a, const QString &b) { return a == AArray::Value(b); }
bool operator==(const AArray::Value &a, bool b) { return a == AArray::Value(b); }

// ---------------------------------------------------------------- AArray

AArray::AArray(const AArray &other) : m_int(other.m_int), m_str(other.m_str) {}

AArray &AArray::operator=(const AArray &other)
{
    if (this == &other)
        return *this;
    // Copy first: other may be nested inside this array.
    std::vector<Value> ints(other.m_int);
    std::map<std::string, Value> strs(other.m_str);
    m_int.swap(ints);
    m_str.swap(strs);
    // The cursor points into the old map, which is destroyed on return.
    m_cursorValid = false;
    return *this;
}

AArray &AArray::operator=(const QJsonArray &json)
{
    clear();
    for (const QJsonValue &v : json)
        m_int.emplace_back(v);
    return *this;
}

AArray &AArray::operator=(const QJsonObject &json)
{
    clear();
    for (auto it = json.begin(); it != json.end(); ++it)
        m_str[it.key().toUtf8().toStdString()] = Value(it.value());
    return *this;
}

void AArray::clear()
{
    m_int.clear();
    clear_stringKey();
}

// Clearing the map ends every iterator into it, so a key walk must start again with find_firstKey.
void AArray::clear_stringKey()
{
    m_str.clear();
    m_cursorValid = false;
}

// Grows the array to fit the index and fills the gap with default Values. With 3 elements, [5]
// grows it to 6, [-1] is element 2, and [-5] grows it to 5 and returns element 0. Growth can move
// the elements, so references taken earlier may no longer be valid.
AArray::Value &AArray::operator[](int i)
{
    const long long n = (long long)m_int.size();
    if (i >= 0) {
        if (i >= n)
            m_int.resize(size_t(i) + 1);
        return m_int[size_t(i)];
    }
    if (-(long long)i <= n)
        return m_int[size_t(n + i)];
    m_int.resize(size_t(-(long long)i));
    return m_int[0];
}

// Does not grow the array: an index out of range gives a default Value. The result is a copy, so
// changing it leaves the array alone.
AArray::Value AArray::operator[](int i) const
{
    const long long n = (long long)m_int.size();
    if (i >= 0 && i < n)
        return m_int[size_t(i)];
    if (i < 0 && -(long long)i <= n)
        return m_int[size_t(n + i)];
    return Value();
}

// Creates the key when it is absent; use is_set or the const form to probe without adding it.
AArray::Value &AArray::operator[](const std::string &key) { return m_str[key]; }

AArray::Value AArray::operator[](const std::string &key) const
{
    auto it = m_str.find(key);
    return it == m_str.end() ? Value() : it->second;
}

AArray &AArray::insert(const char *key, int v)
{
    m_str[key] = Value(v);
    return *this;
}
AArray &AArray::insert(const char *key, bool v)
{
    m_str[key] = Value(v);
    return *this;
}
AArray &AArray::insert(const char *key, const AArray &v)
{
    m_str[key] = Value(v);
    return *this;
}
AArray &AArray::insert(const char *key, const char *v)
{
    m_str[key] = Value(v);
    return *this;
}
AArray &AArray::append(int v)
{
    m_int.emplace_back(v);
    return *this;
}
AArray &AArray::append(bool v)
{
    m_int.emplace_back(v);
    return *this;
}
AArray &AArray::append(const AArray &v)
{
    m_int.emplace_back(v);
    return *this;
}
AArray &AArray::append(const char *v)
{
    m_int.emplace_back(v);
    return *this;
}

bool AArray::remove(const char *key)
{
    if (!key)
        return false;
    const bool removed = m_str.erase(key) != 0;
    if (removed)
        m_cursorValid = false;
    return removed;
}

bool AArray::remove(int i)
{
    if (i < 0 || size_t(i) >= m_int.size())
        return false;
    m_int.erase(m_int.begin() + i);
    return true;
}

bool AArray::is_set(int i) const
{
    // A negative index would read as present for every array; nobody asks for one,
    // and reporting it absent is the answer that cannot mislead a caller.
    return i >= 0 && size_t(i) < m_int.size();
}

void AArray::get_str_keys(std::vector<std::string> &keys) const
{
    keys.clear();
    for (const auto &kv : m_str)
        keys.push_back(kv.first);
}

// Starts a walk over the string keys in sorted order. The returned pointer belongs to the map
// entry and lasts until that entry is erased. Inserting keys does not disturb the cursor; erasing
// one through remove ends the walk.
const char *AArray::find_firstKey()
{
    if (m_str.empty()) {
        m_cursorValid = false;
        return nullptr;
    }
    m_cursor = m_str.begin();
    m_cursorValid = true;
    return m_cursor->first.c_str();
}

// At the end the cursor is invalidated, so further calls keep returning null until find_firstKey
// starts again.
const char *AArray::find_nextKey()
{
    if (!m_cursorValid || m_cursor == m_str.end())
        return nullptr;
    ++m_cursor;
    if (m_cursor == m_str.end()) {
        m_cursorValid = false;
        return nullptr;
    }
    return m_cursor->first.c_str();
}

// Visits integer entries first, then string keys in sorted order, each entry before its children.
// A false from fn stops the array it was called for; the result of a nested walk is not passed up,
// so the enclosing walk continues.
bool AArray::walk(WalkFn fn, void *user)
{
    for (size_t i = 0; i < m_int.size(); ++i) {
        Key k;
        k.kind = 0;
        k.index = int(i);
        if (!fn(k, m_int[i], user))
            return false;
        if (m_int[i].is_array())
            m_int[i].array()->walk(fn, user);
    }
    for (auto &kv : m_str) {
        Key k;
        k.kind = 1;
        k.str = kv.first;
        if (!fn(k, kv.second, user))
            return false;
        if (kv.second.is_array())
            kv.second.array()->walk(fn, user);
    }
    return true;
}

bool AArray::for_each(WalkFn fn, void *user) { return walk(fn, user); }

// One path list serves the whole walk: visit pushes the entry's key, descends, and pops it again,
// so for entry b inside a the callback sees a, b. A false from fn skips the descent and ends this
// level.
void AArray::walkPath(PathWalkFn fn, void *user, std::list<Key> &path)
{
    auto visit = [&](Key k, Value &v) {
        path.push_back(std::move(k));
        const bool go = fn(path, v, user);
        if (go && v.is_array())
            v.array()->walkPath(fn, user, path);
        path.pop_back();
        return go;
    };
    for (size_t i = 0; i < m_int.size(); ++i) {
        Key k;
        k.kind = 0;
        k.index = int(i);
        if (!visit(k, m_int[i]))
            return;
    }
    for (auto &kv : m_str) {
        Key k;
        k.kind = 1;
        k.str = kv.first;
        if (!visit(k, kv.second))
            return;
    }
}

void AArray::for_each_path(PathWalkFn fn, void *user)
{
    std::list<Key> path;
    walkPath(fn, user, path);
}

QJsonObject AArray::toQJsonObject() const
{
    QJsonObject o;
    for (const auto &kv : m_str)
        o.insert(QString::fromUtf8(kv.first.c_str()), kv.second.toQJsonValue());
    return o;
}

QJsonArray AArray::toQJsonArray() const
{
    QJsonArray a;
    for (const Value &v : m_int)
        a.append(v.toQJsonValue());
    return a;
}

bool operator==(const AArray &a, const AArray &b)
{
    if (a.m_int.size() != b.m_int.size() || a.m_str.size() != b.m_str.size())
        return false;
    for (size_t i = 0; i < a.m_int.size(); ++i)
        if (!(a.m_int[i] == b.m_int[i]))
            return false;
    // Both maps are sorted by key, so equal ones line up entry by entry, and the size check above
    // keeps ib from running past the end.
    auto ib = b.m_str.begin();
    for (const auto &kv : a.m_str) {
        if (kv.first != ib->first || !(kv.second == ib->second))
            return false;
        ++ib;
    }
    return true;
}

// ---------------------------------------------------------------- free functions

bool array_key_exists(const char *key, const AArray &a) { return key && a.is_set(key); }
bool array_key_exists(const std::string &key, const AArray &a) { return a.is_set(key); }
bool array_key_exists(int i, const AArray &a) { return a.is_set(i); }

// For string keys b wins, except where both sides hold arrays, which merge recursively. Integer
// entries are appended rather than overwritten: with two of them in a, b's entry 0 lands at index
// 2.
AArray array_merge(const AArray &a, const AArray &b)
{
    AArray result(a);
    std::vector<std::string> keys;
    b.get_str_keys(keys);
    for (const std::string &k : keys) {
        const AArray::Value bv = b[k];
        if (result.is_set(k) && result[k].is_array() && bv.is_array())
            result[k] = AArray::Value(array_merge(*a[k].array(), *bv.array()));
        else
            result[k] = bv;
    }
    const int n = int(a.count_int());
    for (int i = 0; i < int(b.count_int()); ++i)
        result[n + i] = b[i];
    return result;
}

// The list must end with a null of pointer type; a plain 0 would pass through the varargs as an
// int.
AArray array_create(const char *first, ...)
{
    AArray a;
    if (!first)
        return a;
    a.append(first);
    va_list ap;
    va_start(ap, first);
    while (const char *s = va_arg(ap, const char *))
        a.append(s);
    va_end(ap);
    return a;
}

// Zero ends the list and so cannot be an element.
AArray array_create(int first, ...)
{
    AArray a;
    if (first == 0)
        return a;
    a.append(first);
    va_list ap;
    va_start(ap, first);
    for (int v = va_arg(ap, int); v != 0; v = va_arg(ap, int))
        a.append(v);
    va_end(ap);
    return a;
}

// Keys and values alternate, and a null in either position ends the list; a key whose value is
// null is dropped.
AArray array_pair_create(const char *key, const char *value, ...)
{
    AArray a;
    if (!key || !value)
        return a;
    a.insert(key, value);
    va_list ap;
    va_start(ap, value);
    for (;;) {
        const char *k = va_arg(ap, const char *);
        if (!k)
            break;
        const char *v = va_arg(ap, const char *);
        if (!v)
            break;
        a.insert(k, v);
    }
    va_end(ap);
    return a;
}

// Changes ASCII letters only: "hELLO wORLD" becomes "Hello world", and the bytes of a UTF-8
// sequence pass unchanged.
std::string ucfirst(std::string text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (i == 0) {
            if (c >= 'a' && c <= 'z')
                text[i] = char(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            text[i] = char(c - 'A' + 'a');
        }
    }
    return text;
}

// ---------------------------------------------------------------- text output

std::ostream &operator<<(std::ostream &os, const AArray::Value &v)
{
    switch (v.kind()) {
    case AArray::Value::Null:
        os << AArray::serialized_null;
        break;
    case AArray::Value::Bool:
        os << (v.m_v.b ? AArray::serialized_true : AArray::serialized_false);
        break;
    case AArray::Value::Real:
        // Follows the stream's precision, six significant digits by default: 1234567.5 prints as
        // 1.23457e+06. A Real 2.0 prints as 2 and is read back as an Int.
        os << v.m_v.d;
        break;
    case AArray::Value::Int:
        os << v.m_v.i;
        break;
    // A quote inside the text gets a backslash, which read_quoted_string undoes: it's is written
    // as 'it\'s'.
    case AArray::Value::Text: {
        os << AArray::serialized_quote;
        for (char c : *v.m_v.s) {
            if (c == AArray::serialized_quote)
                os << '\\';
            os << c;
        }
        os << AArray::serialized_quote;
        break;
    }
    // Only the word is written here; print_r_helper adds the entries.
    case AArray::Value::Array:
        os << AArray::serialized_Array;
        break;
    default:
        os << "[unknown type]";
        break;
    }
    return os;
}

// Writes the entries in the form parse reads, indented by two more spaces per level; an array
// holding 7 gets the entry line "0 => 7,". No newline follows the closing mark, so the enclosing
// level can put its separator right behind it.
void AArray::print_r_helper(std::ostream &os, int level) const
{
    const std::string indent(size_t(2 * level), ' ');
    os << indent << ' ' << serialized_array_begin;
    newline(os);
    auto entry = [&](const Value &v) {
        os << ' ' << serialized_keyval_sep << ' ' << v;
        if (v.is_array()) {
            newline(os);
            v.array()->print_r_helper(os, level + 1);
        }
        if (serialized_pair_sep != '\0')
            os << serialized_pair_sep;
        newline(os);
    };
    for (size_t i = 0; i < m_int.size(); ++i) {
        os << indent << "  " << i;
        entry(m_int[i]);
    }
    for (const auto &kv : m_str) {
        os << indent << "  " << serialized_quote << kv.first << serialized_quote;
        entry(kv.second);
    }
    os << indent << ' ' << serialized_array_end;
}

std::ostream &operator<<(std::ostream &os, const AArray &a)
{
    os << AArray::serialized_Array;
    newline(os);
    a.print_r_helper(os, 0);
    return os;
}

// ---------------------------------------------------------------- parsing

namespace {

// The order is the column order of state_transition_table, so the two must change together.
enum CharClass { cSlash, cHash, cStar, cLineEnd, cBlank, cOther };
constexpr int kStop = -1;
constexpr int kBack = -2;

const int state_transition_table[5][6] = {
    {1, 2, kStop, 0, 0, kStop}, {2, kBack, 3, kBack, kBack, kBack}, {2, 2, 2, 0, 2, 2},
    {3, 3, 4, 3, 3, 3},         {0, 3, 4, 3, 3, 3},
};

CharClass classOf(int c)
{
    switch (c) {
    case '/':
        return cSlash;
    case '#':
        return cHash;
    case '*':
        return cStar;
    case '\n':
    case '\r':
        return cLineEnd;
    case ' ':
    case '\t':
        return cBlank;
    default:
        return cOther;
    }
}

void message(std::ostream *messages, const std::string &text, unsigned long line)
{
    if (messages) {
        *messages << text << line << '\n';
        messages->flush();
    }
}

// Characters that matched before a mismatch stay consumed, so failbit is set: the text cannot be
// tried as something else.
bool match_string(std::istream &in, const std::string &word)
{
    for (char c : word) {
        if (in.peek() != (unsigned char)c) {
            in.setstate(std::ios::failbit);
            return false;
        }
        in.get();
    }
    return true;
}

// Unlike match_string, a mismatch consumes nothing and sets no failbit; the caller decides what it
// means.
bool match_char(std::istream &in, char c)
{
    if (in.peek() != (unsigned char)c)
        return false;
    in.get();
    return true;
}

} // namespace

// Runs the table over blanks, line ends and comments. A character is read only once its transition
// is known, so the first one of the next token stays in the stream. Returns false when the text
// has ended.
bool AArray::skip_whitespace(std::istream &in, unsigned long &line)
{
    int state = 0;
    for (;;) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof()) {
            // The text ends in a lone slash: the eofbit set by peek is cleared so that the slash
            // can be put back.
            if (state == 1) {
                in.clear();
                in.unget();
            }
            break;
        }
        const int next = state_transition_table[state][classOf(c)];
        if (next == kStop)
            break;
        if (next == kBack) {
            in.unget();
            break;
        }
        in.get();
        if (c == '\n') {
            ++line;
        } else if (c == '\r') {
            ++line;
            // A carriage return and line feed pair is one line end, so the second character is
            // taken uncounted.
            if (in.peek() == '\n')
                in.get();
        }
        state = next;
    }
    return in.good();
}

bool AArray::read_quoted_string(std::istream &in, std::string &out, unsigned long &line)
{
    out.clear();
    if (in.peek() != (unsigned char)serialized_quote) {
        in.setstate(std::ios::failbit);
        return false;
    }
    in.get();
    auto readPart = [&](std::string &part) {
        std::getline(in, part, serialized_quote);
        for (char c : part)
            if (c == '\n')
                ++line;
        return !(in.fail() || in.bad());
    };
    if (!readPart(out))
        return false;
    while (!out.empty() && out.back() == '\\') {
        out.back() = serialized_quote;
        std::string more;
        if (!readPart(more))
            return false;
        out += more;
    }
    return true;
}

// Chooses the kind from the first character alone, so a wrong word such as "tree" fails as a
// misspelt true and is not tried further. What matches no branch is read as a number.
bool AArray::parse_value(std::istream &in, Value &target, std::ostream *messages,
                         unsigned long &line)
{
    DepthGuard depth;
    if (depth.tooDeep()) {
        in.setstate(std::ios::failbit);
        message(messages, "Parse error on line ", line);
        return false;
    }
    const int c = in.peek();
    auto is = [c](char k) { return c == (unsigned char)k; };
    if (is(serialized_quote)) {
        std::string s;
        if (!read_quoted_string(in, s, line)) {
            message(messages, "Error parsing string on line ", line);
            return false;
        }
        target = Value(s);
        return true;
    }
    if (!serialized_true.empty() && is(serialized_true[0])) {
        if (!match_string(in, serialized_true)) {
            message(messages, "Parse error on line ", line);
            return false;
        }
        target = Value(true);
        return true;
    }
    if (!serialized_false.empty() && is(serialized_false[0])) {
        if (!match_string(in, serialized_false)) {
            message(messages, "Parse error on line ", line);
            return false;
        }
        target = Value(false);
        return true;
    }
    if ((serialized_Array.size() >= 2 && is(serialized_Array[0])) || is(serialized_array_begin)) {
        target = Value(AArray());
        unsigned long nestedLine = line;
        target.array()->parse(in, messages, nestedLine);
        return !in.fail() && !in.bad();
    }
    if (!serialized_null.empty() && is(serialized_null[0])) {
        if (!match_string(in, serialized_null)) {
            message(messages, "Parse error on line ", line);
            return false;
        }
        target = Value();
        return true;
    }
    // include('name') puts the one value held by another file in this place. The name goes to
    // ifstream unchanged, so a relative one depends on the process's working directory.
    if (!include_string.empty() && is(include_string[0])) {
        std::string file;
        if (!match_string(in, include_string))
            return false;
        skip_whitespace(in, line);
        if (!match_char(in, '('))
            return false;
        skip_whitespace(in, line);
        if (!read_quoted_string(in, file, line))
            return false;
        skip_whitespace(in, line);
        if (!match_char(in, ')'))
            return false;
        std::ifstream inc(file);
        unsigned long incLine = 1;
        // A failed include is reported but does not stop the outer text. A file that cannot be
        // opened leaves target as it was.
        if (!parse_value(inc, target, messages, incLine) && messages) {
            *messages << " from file: " << file << '\n';
            messages->flush();
        }
        return true;
    }
    double d = 0;
    if (!(in >> d)) {
        message(messages, "Parse error on line ", line);
        return false;
    }
    // Whole numbers within int's range become Int however they are spelt: 3.0 gives Int 3, while
    // 2147483648 stays Real.
    if (std::trunc(d) == d && d >= -2147483648.0 && d <= 2147483647.0)
        target = Value(int(d));
    else
        target = Value(d);
    return true;
}

bool AArray::parse(std::istream &in, std::ostream *messages, unsigned long line)
{
    clear();
    DepthGuard depth;
    if (depth.tooDeep()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    skip_whitespace(in, line);
    if (!match_string(in, serialized_Array))
        return false;
    skip_whitespace(in, line);
    if (!match_char(in, serialized_array_begin)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    skip_whitespace(in, line);
    for (;;) {
        const int c = in.peek();
        if (c == (unsigned char)serialized_array_end || !in.good()) {
            if (c == (unsigned char)serialized_array_end)
                in.get();
            else
                in.setstate(std::ios::failbit);
            return true;
        }
        // Points into this array and stays valid through parse_value, which fills the entry itself
        // and not the containers that hold it.
        Value *entry = nullptr;
        if (std::isdigit(c)) {
            unsigned long k = 0;
            // The limit moves with the present size: an empty array accepts keys up to 65536, and
            // positions skipped over hold default Values.
            if (!(in >> k) || k > count_int() + kMaxKeyGrowth) {
                in.setstate(std::ios::failbit);
                message(messages, "Invalid key on line ", line);
                return false;
            }
            entry = &(*this)[int(k)];
        } else if (c == (unsigned char)serialized_continuation) {
            // The mark stands for the next free index: in an array of five integer entries, ". =>
            // 7" sets index 5.
            in.get();
            entry = &(*this)[int(count_int())];
        } else {
            std::string key;
            if (c == (unsigned char)serialized_quote) {
                if (!read_quoted_string(in, key, line)) {
                    message(messages, "Invalid string key on line ", line);
                    return false;
                }
            } else {
                // A bare key runs to the next whitespace, so "size => 3" has the key size, but
                // "size=>3" is taken whole as a key.
                while (in.peek() != std::char_traits<char>::eof() && !std::isspace(in.peek()))
                    key.push_back(char(in.get()));
                if (key.empty()) {
                    message(messages, "Invalid string key on line ", line);
                    return false;
                }
            }
            entry = &(*this)[key];
        }
        skip_whitespace(in, line);
        if (!match_string(in, serialized_keyval_sep)) {
            message(messages, "Expected " + serialized_keyval_sep + " on line ", line);
            return false;
        }
        skip_whitespace(in, line);
        *entry = Value();
        if (!parse_value(in, *entry, messages, line))
            return false;
        skip_whitespace(in, line);
        // The separator is optional between entries and also accepted after the last one.
        if (serialized_pair_sep != '\0' && in.peek() == (unsigned char)serialized_pair_sep)
            in.get();
        skip_whitespace(in, line);
    }
}

std::istream &operator>>(std::istream &in, AArray &a)
{
    a.parse(in, nullptr, 1);
    return in;
}
