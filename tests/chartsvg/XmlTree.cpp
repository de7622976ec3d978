/*
 * Reads an XML text by recursive descent into a tree of XmlElement values and searches that tree
 * by element name. One offset, m_at, is shared by the reading methods: each starts where the one
 * before it stopped and moves the offset past what it accepted. A mismatch throws at once with the
 * current offset, so a caller gets a whole tree or an exception. Declarations, comments and CDATA
 * sections have no branch here and are refused.
 */
#include "XmlTree.h"

#include <cctype>
#include <string_view>
#include <utility>
#include <stdexcept>

namespace {

class XmlReader {
public:
    explicit XmlReader(const std::string& xml) : m_xml(xml) {}

    XmlElement document()
    {
        skipBlanks();
        XmlElement root = element();
        skipBlanks();
        if (m_at != m_xml.size())
            fail("content after the root element");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at offset " + std::to_string(m_at));
    }

    // Matches without moving. m_at may equal the size but not pass it, which compare needs, since
    // it throws for a start beyond the end.
    bool startsWith(const char* text) const { return m_xml.compare(m_at, std::char_traits<char>::length(text), text) == 0; }

    void expect(const char* text)
    {
        if (!startsWith(text))
            fail(std::string("expected \"") + text + "\"");
        m_at += std::char_traits<char>::length(text);
    }

    void skipBlanks()
    {
        while (m_at < m_xml.size() && std::isspace(static_cast<unsigned char>(m_xml[m_at])))
            ++m_at;
    }

    std::string name()
    {
        const std::size_t start = m_at;
        while (m_at < m_xml.size() &&
               (std::isalnum(static_cast<unsigned char>(m_xml[m_at])) ||
                std::string_view(":_-.").find(m_xml[m_at]) != std::string_view::npos))
            ++m_at;
        if (m_at == start)
            fail("expected a name");
        return m_xml.substr(start, m_at - start);
    }

    // Character data up to `end`, its references resolved.
    std::string characters(char end)
    {
        std::string text;
        // Also stops at the end of the input without an error; the callers notice the missing
        // quote or end tag.
        while (m_at < m_xml.size() && m_xml[m_at] != end) {
            if (m_xml[m_at] == '<')
                fail("a \"<\" in text");
            if (m_xml[m_at] != '&') {
                text += m_xml[m_at++];
                continue;
            }
            static const std::pair<const char*, char> references[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (const auto& [reference, character] : references)
                if (startsWith(reference)) {
                    text += character;
                    m_at += std::char_traits<char>::length(reference);
                    known = true;
                    break;
                }
            if (!known)
                fail("a stray \"&\"");
        }
        return text;
    }

    // Reads one element from its "<" through its end tag and calls itself for each child, so the
    // nesting of the input is the depth of the recursion.
    XmlElement element()
    {
        expect("<");
        XmlElement element;
        element.name = name();
        for (;;) {
            skipBlanks();
            if (startsWith("/>")) {
                m_at += 2;
                return element;
            }
            if (startsWith(">"))
                break;
            const std::string attribute = name();
            expect("=\"");
            if (!element.attributes.emplace(attribute, characters('"')).second)
                fail("attribute " + attribute + " given twice");
            expect("\"");
        }
        ++m_at;
        for (;;) {
            // Text before, between and after children is joined into one string, so <a>x<b/>y</a>
            // gives a the text "xy".
            element.text += characters('<');
            if (startsWith("</")) {
                m_at += 2;
                if (name() != element.name)
                    fail("</" + element.name + "> expected");
                expect(">");
                return element;
            }
            // Must come before the recursion, which would otherwise report a missing "<" instead
            // of the element left open.
            if (m_at >= m_xml.size())
                fail("<" + element.name + "> never closed");
            element.children.push_back(this->element());
        }
    }

    // Refers to the caller's string, which must outlive the reader.
    const std::string& m_xml;
    std::size_t m_at = 0;
};

void Collect(const XmlElement& element, const std::string& name,
             std::vector<const XmlElement*>& found)
{
    if (element.name == name)
        found.push_back(&element);
    for (const XmlElement& child : element.children)
        Collect(child, name, found);
}

} // namespace

XmlElement ParseXml(const std::string& xml)
{
    return XmlReader(xml).document();
}

// The pointers lead into root's own tree, so they hold only while root lives and its children are
// not changed.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& root, const std::string& name)
{
    std::vector<const XmlElement*> found;
    Collect(root, name, found);
    return found;
}
