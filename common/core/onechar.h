#pragma once
// A fixed one-character text, the kind used for one-letter flags and codes.
// Before the first assignment it holds a zero character (a zero byte when
// written to a file); assigning the empty text stores one blank; a longer
// text keeps only its first character.

#include <string>
#include <string_view>

namespace orbeny {

class OneCharText {
public:
    OneCharText() = default;
    explicit OneCharText(std::string_view text) { assign(text); }

    OneCharText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    OneCharText& operator=(const char* text) { return *this = std::string_view(text); }
    OneCharText& operator=(const std::string& text) { return *this = std::string_view(text); }

    // Always exactly one character, which may be '\0'.
    std::string str() const { return std::string(1, m_value); }
    char value() const { return m_value; }

    // Compared as the one-character text it holds: " " != "", "\0" != "".
    friend bool operator==(const OneCharText& a, std::string_view b)
    {
        return b.size() == 1 && b[0] == a.m_value;
    }
    friend bool operator==(const OneCharText& a, const char* b) { return a == std::string_view(b); }
    friend bool operator==(const OneCharText& a, const OneCharText& b) { return a.m_value == b.m_value; }

private:
    void assign(std::string_view text) { m_value = text.empty() ? ' ' : text.front(); }

    char m_value = '\0';
};

} // namespace orbeny
