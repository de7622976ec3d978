#pragma once

#include <map>
#include <string>
#include <vector>

// An XML document read strictly, for what a browser would refuse to show: every element
// closed by its own name, every attribute quoted, no "<" or stray "&" in text or attribute,
// nothing after the root.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes; // unescaped
    std::string text;                              // its own character data, unescaped
    std::vector<XmlElement> children;
};

// The root element; throws std::runtime_error saying what is wrong and where.
XmlElement ParseXml(const std::string& xml);

// `root` and every element under it named `name`, in document order.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& root, const std::string& name);
