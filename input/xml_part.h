#ifndef MULVO_INPUT_XML_PART_H
#define MULVO_INPUT_XML_PART_H

#include <cstdint>
#include <string>
#include <string_view>

#include "input/zip_archive.h"

// One XML element name: the namespace URI (or, for names as written, the
// prefix) and the local name.
struct XmlName {
    std::string_view space;
    std::string_view local;

    bool is(std::string_view wantedSpace, std::string_view wantedLocal) const {
        return local == wantedLocal && space == wantedSpace;
    }
};

// The value of the attribute with this namespace and local name; empty
// space for an unprefixed attribute. Null when absent.
const char* xmlAttribute(const char** attributes, std::string_view space,
                         std::string_view local);

// What a workbook back end does with the parts it reads.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(XmlName name, const char** attributes) = 0;
    virtual void endElement(XmlName name) = 0;
    virtual void characters(std::string_view text) = 0;
    // A back end that meets something it cannot take ends the reading.
    virtual bool failed() const { return false; }
};

// unreadable: damaged zip entry, malformed XML or a failing handler;
// tooLarge: past the archive's unpack limit or the elements the budget
// allows; encrypted: protected by a password.
enum class XmlPartResult { done, missing, unreadable, tooLarge, encrypted };

// How element and attribute names reach the handler: with their namespace
// URI, or as written, the prefix standing in the name's space. A handler
// that only looks at local names takes them as written: resolving every
// name's namespace costs a third of a large sheet's reading.
enum class XmlNaming { namespaces, asWritten };

// How many XML elements the parts of one workbook may still hold between
// them: an element costs the parser far more than a byte of text does.
struct XmlBudget {
    std::uint64_t elementsLeft;
};

// Streams one part of the archive through the parser into the handler,
// each element taken from the budget.
XmlPartResult parseXmlPart(const ZipArchive& archive, const std::string& name,
                           XmlHandler& handler, XmlBudget& budget,
                           XmlNaming naming = XmlNaming::namespaces);

#endif
