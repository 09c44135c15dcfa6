#ifndef MULVO_INPUT_XML_PART_H
#define MULVO_INPUT_XML_PART_H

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

enum class XmlPartResult { done, missing, unreadable };

// How element and attribute names reach the handler: with their namespace
// URI, or as written, the prefix standing in the name's space. A handler
// that only looks at local names takes them as written: resolving every
// name's namespace costs a third of a large sheet's reading.
enum class XmlNaming { namespaces, asWritten };

// Streams one part of the archive through the parser into the handler. A
// damaged zip entry, an entry past the unpack limit, malformed XML or a
// failing handler all make the part unreadable.
XmlPartResult parseXmlPart(const ZipArchive& archive, const std::string& name,
                           XmlHandler& handler, XmlNaming naming = XmlNaming::namespaces);

#endif
