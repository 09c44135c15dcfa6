/*
 * Streams one archive part through expat piece by piece and passes its elements and text to an
 * XmlHandler, with names already split. The callbacks find the handler and the element budget
 * through a context attached to the parser. A spent budget, an entity declaration, malformed XML
 * or a failed handler ends the parse, and parseXmlPart turns the way it ended into a result.
 */
#include "input/xml_part.h"

#include <expat.h>

#include <cstring>
#include <memory>

namespace {

// Expat puts this between namespace and local name. XML does not allow the character in a
// document, so it cannot be part of either.
constexpr char kSpaceSeparator = '\x01';

XmlName splitName(const XML_Char* name) {
    std::string_view whole(name);
    const std::size_t separator = whole.rfind(kSpaceSeparator);
    if (separator == std::string_view::npos) return {std::string_view(), whole};
    return {whole.substr(0, separator), whole.substr(separator + 1)};
}

struct ParserFreer {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// Lives on parseXmlPart's stack for one part, while the budget belongs to the caller, so parts
// parsed with the same budget draw on one count.
struct ParseContext {
    XmlHandler& handler;
    XmlBudget& budget;
    bool overBudget = false;
};

// The parser is every callback's argument, so that a callback can also stop it.
ParseContext& contextOf(void* parser) {
    return *static_cast<ParseContext*>(XML_GetUserData(static_cast<XML_Parser>(parser)));
}

XmlHandler& handlerOf(void* parser) { return contextOf(parser).handler; }

// False, with the parser stopped, once the budget is spent.
bool spendElement(void* parser) {
    ParseContext& context = contextOf(parser);
    // Tested before the decrement: a budget of 2 passes two elements on and stops at the third.
    // XML_FALSE makes the stop final, and XML_Parse then reports an error.
    if (context.budget.elementsLeft == 0) {
        context.overBudget = true;
        XML_StopParser(static_cast<XML_Parser>(parser), XML_FALSE);
        return false;
    }
    --context.budget.elementsLeft;
    return true;
}

void XMLCALL onStart(void* parser, const XML_Char* name, const XML_Char** attributes) {
    if (spendElement(parser)) handlerOf(parser).startElement(splitName(name), attributes);
}

// Once the budget is spent the parser may still report an element's end;
// its start was never passed on.
void XMLCALL onEnd(void* parser, const XML_Char* name) {
    if (!contextOf(parser).overBudget) handlerOf(parser).endElement(splitName(name));
}

// Here the prefix takes the namespace's place: "x:row" gives "x" and "row".
XmlName splitWritten(const XML_Char* name) {
    std::string_view whole(name);
    const std::size_t colon = whole.find(':');
    if (colon == std::string_view::npos) return {std::string_view(), whole};
    return {whole.substr(0, colon), whole.substr(colon + 1)};
}

void XMLCALL onStartWritten(void* parser, const XML_Char* name, const XML_Char** attributes) {
    if (spendElement(parser)) handlerOf(parser).startElement(splitWritten(name), attributes);
}

void XMLCALL onEndWritten(void* parser, const XML_Char* name) {
    if (!contextOf(parser).overBudget) handlerOf(parser).endElement(splitWritten(name));
}

// Expat may deliver one run of text in several calls, so handlers have to append. The text is not
// null-terminated; only the length bounds it.
void XMLCALL onCharacters(void* parser, const XML_Char* text, int length) {
    handlerOf(parser).characters(std::string_view(text, static_cast<std::size_t>(length)));
}

// Workbook parts never declare entities; refusing them keeps a "billion
// laughs" document from growing in memory.
void XMLCALL onEntityDeclaration(void* parser, const XML_Char*, int, const XML_Char*, int,
                                 const XML_Char*, const XML_Char*, const XML_Char*,
                                 const XML_Char*) {
    // The budget flag stays unset, so this stop ends as unreadable, not as tooLarge.
    XML_StopParser(static_cast<XML_Parser>(parser), XML_FALSE);
}

}  // namespace

const char* xmlAttribute(const char** attributes, std::string_view space,
                         std::string_view local) {
    for (const char** attribute = attributes; *attribute != nullptr; attribute += 2) {
        // Most attributes are unprefixed and carry no namespace to split off.
        if (space.empty() ? local == attribute[0] : splitName(attribute[0]).is(space, local)) {
            return attribute[1];
        }
    }
    return nullptr;
}

XmlPartResult parseXmlPart(const ZipArchive& archive, const std::string& name,
                           XmlHandler& handler, XmlBudget& budget, XmlNaming naming) {
    const bool namespaces = naming == XmlNaming::namespaces;
    std::unique_ptr<XML_ParserStruct, ParserFreer> parser(
        namespaces ? XML_ParserCreateNS(nullptr, kSpaceSeparator) : XML_ParserCreate(nullptr));
    if (!parser) return XmlPartResult::unreadable;
    XML_Parser raw = parser.get();
    if (namespaces) {
        XML_SetElementHandler(raw, onStart, onEnd);
    } else {
        XML_SetElementHandler(raw, onStartWritten, onEndWritten);
    }
    XML_SetCharacterDataHandler(raw, onCharacters);
    XML_SetEntityDeclHandler(raw, onEntityDeclaration);
    XML_UseParserAsHandlerArg(raw);
    ParseContext context{handler, budget};
    XML_SetUserData(raw, &context);

    bool wellFormed = true;
    const ZipArchive::ReadResult read = archive.read(name, [&](std::string_view piece) {
        // The handler is asked only after a whole piece, so it can still receive events from that
        // piece after it has failed. Its failure counts as malformed XML here; a caller that needs
        // the reason asks the handler, as readXlsxSheet does.
        wellFormed = XML_Parse(raw, piece.data(), static_cast<int>(piece.size()), XML_FALSE) ==
                         XML_STATUS_OK &&
                     !handler.failed();
        return wellFormed;
    });
    if (read == ZipArchive::ReadResult::missing) return XmlPartResult::missing;
    // Checked before wellFormed, because stopping the parser over the budget also makes XML_Parse
    // fail and would otherwise pass for damage.
    if (read == ZipArchive::ReadResult::tooLarge || context.overBudget) {
        return XmlPartResult::tooLarge;
    }
    if (read == ZipArchive::ReadResult::encrypted) return XmlPartResult::encrypted;
    if (read != ZipArchive::ReadResult::done || !wellFormed) return XmlPartResult::unreadable;
    // The empty final call tells expat that the document is over, which exposes a part that is
    // empty or breaks off inside an element.
    if (XML_Parse(raw, nullptr, 0, XML_TRUE) != XML_STATUS_OK || handler.failed()) {
        return XmlPartResult::unreadable;
    }
    return XmlPartResult::done;
}
