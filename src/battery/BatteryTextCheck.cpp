/*
 * Screens a battery file's bytes before they are parsed, giving a message for the first problem
 * found and "" for none. The encoding is judged first, since the nesting scan reads single bytes
 * as characters. That scan is one forward pass: a table header or a line end sets the depth at
 * which a key starts, an equals sign turns the key into the depth of its value, and brackets push
 * and pop the depths of open lists and tables.
 */
#include "BatteryTextCheck.h"

#include <vector>

namespace {

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// UTF-16 and UTF-32 with or without a byte-order mark: text of these encodings holds zero
// bytes, which UTF-8 text never does.
std::string EncodingProblem(std::string_view text)
{
    const char* encoding = nullptr;
    // The UTF-32 marks come first because FF FE 00 00 also starts with UTF-16's FF FE. The
    // explicit length keeps the zero bytes, at which a plain literal would end.
    if (StartsWith(text, std::string_view("\xFF\xFE\0\0", 4)) ||
        StartsWith(text, std::string_view("\0\0\xFE\xFF", 4)))
        encoding = "UTF-32";
    else if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF"))
        encoding = "UTF-16";
    else if (text.find(std::string_view("\0\0\0", 3)) != std::string_view::npos)
        encoding = "UTF-32";
    else if (text.find('\0') != std::string_view::npos)
        encoding = "UTF-16";
    if (encoding == nullptr)
        return "";
    return std::string("The file is written in ") + encoding +
           "; a battery file must be UTF-8 text (choose UTF-8 when you save it).";
}

// Follows keys, lists and tables far enough to know how deep each value lies, skipping
// strings and comments; everything else is left to the TOML reader.
class NestingScan {
public:
    explicit NestingScan(std::string_view text) : m_text(text) {}

    // The line of the first value deeper than DeepestBatteryNesting; 0 when there is none.
    int tooDeepLine()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n') {
                ++m_line;
                // Inside an open list or table a line end does not finish the value, so a new key
                // starts here just when nothing is open.
                if (m_open.empty())
                    startKey(m_tableDepth);
            } else if (c == '#') {
                // Stops on the line end, which the loop must still see to count the line; hence no
                // further step.
                skipComment();
                continue;
            } else if (c == '"' || c == '\'') {
                skipString();
                continue;
            } else if (m_expectKey && m_open.empty() && c == '[') {
                readTableHeader();
            } else if (m_expectKey && c == '.') {
                // Dots count while a key is being read: a.b.c = 0.67 gains two levels from its key
                // and none from the number.
                ++m_keyDots;
            } else if (m_expectKey && c == '=') {
                m_valueDepth = m_keyContext + m_keyDots + 1;
                m_expectKey = false;
            } else if (!m_expectKey && (c == '[' || c == '{')) {
                // In indices = [ { name = ... the list lies at depth 1, its items at 2 and the
                // table's keys start from 3, so the value of name lies at 4.
                m_open.push_back({c, m_valueDepth + 1});
                m_valueDepth = m_open.back().depth;
                if (c == '{')
                    startKey(m_valueDepth);
            } else if (c == ']' || c == '}') {
                // A closing bracket with nothing open is passed over, as pop_back on an empty
                // vector is undefined.
                if (!m_open.empty())
                    m_open.pop_back();
                // In [ [0.67], [0.65, 0.63] ] at the top level, closing the first inner list goes
                // from 3 back to 2, so its neighbour opens at 3 again.
                if (!m_open.empty())
                    m_valueDepth = m_open.back().depth;
            } else if (c == ',' && !m_open.empty()) {
                if (m_open.back().kind == '{')
                    startKey(m_open.back().depth);
                else
                    m_valueDepth = m_open.back().depth;
            }
            // The second test stops a long dotted key before its equals sign: at the top level the
            // eighth dot gives 0 + 8, and the value would lie at 9.
            if (m_valueDepth > DeepestBatteryNesting ||
                m_keyContext + m_keyDots >= DeepestBatteryNesting)
                return m_line;
            ++m_at;
        }
        return 0;
    }

private:
    struct Open {
        char kind;
        int depth;
    };

    void startKey(int context)
    {
        m_expectKey = true;
        m_keyContext = context;
        m_keyDots = 0;
    }

    void skipComment()
    {
        while (m_at < m_text.size() && m_text[m_at] != '\n')
            ++m_at;
    }

    // Up to and past the closing quote, counting the lines of a multi-line string.
    void skipString()
    {
        const char quote = m_text[m_at];
        const bool multiLine = m_text.substr(m_at, 3) == std::string(3, quote);
        m_at += multiLine ? 3 : 1;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            // Stepping over both bytes keeps an escaped quote from ending the string.
            // Single-quoted strings have no escapes, so there a backslash is an ordinary
            // character.
            if (c == '\\' && quote == '"') {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n')
                    ++m_line;
                m_at += 2;
                continue;
            }
            if (c == '\n') {
                ++m_line;
                if (!multiLine)
                    return;
            }
            if (c == quote && (!multiLine || m_text.substr(m_at, 3) == std::string(3, quote))) {
                m_at += multiLine ? 3 : 1;
                return;
            }
            ++m_at;
        }
    }

    // [a.b.c] or [[a.b.c]]: the keys that follow lie below each of its names.
    void readTableHeader()
    {
        // [[a.b]] comes to 3: one for the first name, one for the second bracket, one for the dot.
        // A key c below it then has its value at 4.
        int depth = 1;
        ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '[') {
            ++depth;
            ++m_at;
        }
        while (m_at < m_text.size() && m_text[m_at] != ']' && m_text[m_at] != '\n') {
            if (m_text[m_at] == '"' || m_text[m_at] == '\'') {
                skipString();
                continue;
            }
            if (m_text[m_at] == '.')
                ++depth;
            ++m_at;
        }
        // A header without its closing bracket leaves its line end to be counted.
        if (m_at < m_text.size() && m_text[m_at] == '\n')
            --m_at;
        m_tableDepth = depth;
        startKey(depth);
        m_valueDepth = depth;
        while (m_at + 1 < m_text.size() && m_text[m_at + 1] == ']')
            ++m_at;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    // Starts at 1, which leaves 0 free to mean that nothing lies too deep.
    int m_line = 1;
    std::vector<Open> m_open;
    int m_tableDepth = 0;
    bool m_expectKey = true;
    int m_keyContext = 0;
    int m_keyDots = 0;
    int m_valueDepth = 0;
};

} // namespace

std::string BatteryTextProblem(std::string_view text)
{
    if (std::string problem = EncodingProblem(text); !problem.empty())
        return problem;
    if (const int line = NestingScan(text).tooDeepLine(); line != 0)
        return "Line " + std::to_string(line) + " nests keys, lists or tables more than " +
               std::to_string(DeepestBatteryNesting) +
               " levels deep, deeper than any battery file needs.";
    return "";
}
