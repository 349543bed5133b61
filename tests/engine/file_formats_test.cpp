/*
 * Tests the readers of numbers, JSON, XML and service settings, and the digests. The rule they
 * share is that bad input gives nothing or an error naming the file, never a half-read value. The
 * loaders take just a path and read through the current Files object, which is the fixture's disk,
 * so files planted in the scratch folder are what they find.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/service_settings.h"
#include "engine/files/digest.h"
#include "engine/files/files.h"
#include "engine/files/json.h"
#include "engine/files/numbers.h"
#include "engine/files/xml.h"
#include "tests/engine/support/scratch_folder.h"

namespace tolvo {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class FileFormats : public testing::Test {
protected:
    ScratchFolder scratch;
    Files disk{{.resources = scratch.path()}};
};

TEST_F(FileFormats, DigestsMatchTheirStandards) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 64 bytes make 128 hexadecimal digits; the first 32 of them are compared.
    EXPECT_THAT(sha512("abc"), AllOf(StartsWith("ddaf35a193617abacc417349ae204131"), testing::SizeIs(128)));
}

TEST_F(FileFormats, NumbersAreWholeTextsAndFinite) {
    // Space around the number, a plus sign and a missing leading digit are accepted.
    for (const char* text : {"1.5", " +1.5\r\n", ".15e1"}) EXPECT_EQ(parseNumber(text), 1.5) << text;
    // The whole text must be a number, with a point for decimals; 1e999 is refused because it
    // overflows to infinity.
    for (const char* text : {"", " ", "1,5", "1.5x", "+-1", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(parseNumber(text)) << text;
    }
    // The value decides, not the spelling: -3.0 is whole, while 3e10 doesn't fit in 32 bits.
    EXPECT_EQ(parseInteger("-3.0"), -3);
    EXPECT_FALSE(parseInteger("3.5"));
    EXPECT_FALSE(parseInteger("3e10"));
    EXPECT_EQ(formatNumber(3), "3");
    // The sum is slightly more than 0.3, so the text must carry enough digits to give back the
    // same double.
    EXPECT_EQ(parseNumber(formatNumber(0.1 + 0.2)), 0.1 + 0.2);
}

TEST_F(FileFormats, JsonGettersReadTheWrongTypeAsNothing) {
    const Json root =
        json::parse(R"({"n": 2.0, "big": 1e30, "s": "2", "none": {}, "list": [1], "map": {"a": 1}})").value();
    EXPECT_EQ(json::integer(root, "n"), 2);
    EXPECT_FALSE(json::integer(root, "big"));
    EXPECT_FALSE(json::number(root, "s"));
    EXPECT_FALSE(json::number(Json(std::nan(""))));
    EXPECT_FALSE(json::text(root, "n"));
    EXPECT_FALSE(json::boolean(root, "missing"));
    EXPECT_FALSE(json::number(root["list"], "n"));
    // An empty object passes for an empty list, but one with entries doesn't.
    EXPECT_TRUE(json::list(root, "none").value().empty());
    EXPECT_EQ(json::items(root, "list").size(), 1u);
    EXPECT_FALSE(json::list(root, "map"));
    // The text ends in the first byte of an unfinished UTF-8 character; encoding must still give
    // JSON that parses.
    EXPECT_TRUE(json::parse(json::encode("cut \xC3")));
}

TEST_F(FileFormats, DamagedJsonAndXmlGiveAnErrorThatNamesTheFile) {
    const std::string brackets(100'000, '[');
    // Brackets inside a string are not nesting, even after an escaped quote that a careless scan
    // would take for the string's end.
    EXPECT_TRUE(json::parse("\"\\\"" + brackets + "\""));
    // The last text is well formed but nested 100,000 deep, and must be refused rather than
    // exhaust the stack.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1e999"), brackets + std::string(brackets.size(), ']')}) {
        scratch.plant("bad.json", text);
        EXPECT_FALSE(json::parse(text));
        EXPECT_THAT([] { json::load({"bad.json"}); }, ThrowsMessage<Error>(HasSubstr("bad.json")));
    }

    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 100'000; ++i) deep += tag;
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        scratch.plant("bad.xml", text);
        EXPECT_THAT([] { loadXml({"bad.xml"}); }, ThrowsMessage<Error>(HasSubstr("bad.xml")));
    }
    EXPECT_THAT([] { loadXml({"missing.xml"}); }, ThrowsMessage<Error>(HasSubstr("missing.xml")));
}

TEST_F(FileFormats, XmlKeepsDocumentOrder) {
    const XmlElement root = parseXml(R"(<?xml version="1.0"?>
        <Item z="1" a="&lt;2"><!-- a note --><Name> a &amp; b </Name><Empty/><Name><![CDATA[<c>]]></Name></Item>)",
                                     "");
    ASSERT_EQ(root.attributes.size(), 2u);
    EXPECT_EQ(root.attributes[0].name, "z");
    EXPECT_EQ(root.attribute("a"), "<2");
    // The comment is no child, while the empty element is one.
    ASSERT_EQ(root.children.size(), 3u);
    // child gives the first match, with outer spaces trimmed and entities decoded.
    EXPECT_EQ(root.child("Name")->text, "a & b");
    EXPECT_EQ(root.children[2].text, "<c>");
    EXPECT_EQ(root.child("Missing"), nullptr);
}

TEST_F(FileFormats, ServiceSettingsAreOptionalCheckedAndNeverQuoted) {
    EXPECT_EQ(ServiceSettings::fromResources().baseURL, "");

    scratch.plant("service.json", R"({"baseURL": "https://cars.example", "apiKey": "k", "caFile": "ca.pem"})");
    const ServiceSettings settings = ServiceSettings::fromResources();
    // A missing final slash is added, and the certificate file is resolved against the resources
    // folder.
    EXPECT_EQ(settings.baseURL, "https://cars.example/");
    EXPECT_EQ(settings.apiKey, "k");
    EXPECT_EQ(settings.caFile, scratch.path() + "/ca.pem");
    // The most recently built Files is the one that files() returns.
    EXPECT_EQ(&files(), &disk);

    // A text that breaks off, a list where text belongs, and an http address. The error must name
    // the file without repeating the value.
    for (const char* text :
         {R"({"apiKey": "secret)", R"({"apiKey": ["secret"]})", R"({"baseURL": "http://secret/"})"}) {
        scratch.plant("service.json", text);
        EXPECT_THAT(ServiceSettings::fromResources,
                    ThrowsMessage<Error>(AllOf(HasSubstr("service.json"), Not(HasSubstr("secret")))));
    }
}

}  // namespace
}  // namespace tolvo
