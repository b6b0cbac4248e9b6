#include "client/displayedAddress.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Le;
using ::testing::Not;
using ::testing::StartsWith;

constexpr auto look = displayedAddress;

std::string wholeOf(const std::string& address) {
  const auto shown = displayedAddress(address);
  return shown.origin + shown.rest;
}

MATCHER_P2(Reads, origin, rest, "") {
  *result_listener << arg.origin << " then " << arg.rest;
  return arg.origin == origin && arg.rest == rest;
}

TEST(DisplayedAddress, AnHonestAddressIsShownAsItIs) {
  for (const std::string address :
       {"https://app.quorvel.example/agent.html?source=mac_app#connectorsCenter", "http://127.0.0.1:8080/",
        "https://one.example", "https://[2001:db8::1]:8443/a?b#c", "https://one.example?q",
        "https://one.example#f", "https://one.example/a@b?c@d#e@f", "https://one.example/%E2%82%AC%20x",
        "file:///etc/hosts", "about:blank", "data:text/html,hello", "blob:https://one.example/0f-9c",
        "nonsense", "", ":", "//one.example/x"})
    EXPECT_EQ(wholeOf(address), address);
}

TEST(DisplayedAddress, SchemeHostAndPortStandApart) {
  EXPECT_THAT(look("https://one.example:8443/a?b#c"), Reads("https://one.example:8443", "/a?b#c"));
  EXPECT_THAT(look("https://one.example"), Reads("https://one.example", ""));
  EXPECT_THAT(look("https://one.example?x"), Reads("https://one.example", "?x"));
  EXPECT_THAT(look("https://one.example#x"), Reads("https://one.example", "#x"));
  EXPECT_THAT(look("https://[2001:db8::1]:8443/a"), Reads("https://[2001:db8::1]:8443", "/a"));
  EXPECT_THAT(look("blob:https://one.example/0f-9c"), Reads("blob:https://one.example", "/0f-9c"));
  EXPECT_THAT(look("file:///etc/hosts"), Reads("file://", "/etc/hosts"));
  EXPECT_THAT(look("data:text/html,https://app.quorvel.example/"),
              Reads("data:", "text/html,https://app.quorvel.example/"));
}

TEST(DisplayedAddress, UserInformationIsNotShown) {
  EXPECT_THAT(look("https://app.quorvel.example@one.example/x"), Reads("https://one.example", "/x"));
  EXPECT_THAT(look("https://app.quorvel.example:443@one.example:8443/x"),
              Reads("https://one.example:8443", "/x"));
  EXPECT_THAT(look("https://a@b@one.example"), Reads("https://one.example", "")) << "the last @ counts";
  EXPECT_THAT(look("https://app.quorvel.example%2f@one.example?x"), Reads("https://one.example", "?x"));
  EXPECT_THAT(look("https://@one.example#x"), Reads("https://one.example", "#x"));
  EXPECT_THAT(look("ftp://user:word@one.example/"), Reads("ftp://one.example", "/"));
  EXPECT_THAT(look("blob:https://app.quorvel.example@one.example/x"),
              Reads("blob:https://one.example", "/x"));
}

TEST(DisplayedAddress, ABackslashEndsTheHostAsItDoesForTheEngine) {
  EXPECT_THAT(look("https://one.example\\@app.quorvel.example/"),
              Reads("https://one.example", "\\@app.quorvel.example/"));
}

TEST(DisplayedAddress, WhatTurnsTheDirectionOrIsNotSeenIsEscaped) {
  EXPECT_EQ(wholeOf("https://one.example/\u202egpj.exe"), "https://one.example/%E2%80%AEgpj.exe");
  for (const std::string hidden : {"\u061c", "\u200b", "\u200e", "\u200f", "\u202a", "\u202d", "\u2028",
                                   "\u2066", "\u2069", "\ufeff", "\u05d0", "\u0627", "\u00ad", "\u3164"})
    EXPECT_THAT(wholeOf("https://one.example/a" + hidden + "b?" + hidden + "#" + hidden),
                AllOf(Not(HasSubstr(hidden)), StartsWith("https://one.example/a%"), HasSubstr("b?%"),
                      HasSubstr("#%")));
  EXPECT_EQ(wholeOf("https://one.example/a b\tc\nd\re\x7f\x01"),
            "https://one.example/a%20b%09c%0Ad%0De%7F%01");
  EXPECT_EQ(wholeOf(std::string("https://one.example/a\0b", 23)), "https://one.example/a%00b");
}

TEST(DisplayedAddress, BytesThatAreNoTextAreEscaped) {
  EXPECT_EQ(wholeOf("https://one.example/\xff\xc3"), "https://one.example/%FF%C3");
  EXPECT_EQ(wholeOf("https://\xff.example/"), "https://%FF.example/");
  EXPECT_EQ(wholeOf("\xff"), "%FF");
}

TEST(DisplayedAddress, AHostThatIsNotPlainLettersIsInPunycode) {
  EXPECT_THAT(look("https://\u0430pp.quorvel.example/x"), Reads("https://xn--pp-6kc.quorvel.example", "/x"))
      << "a Cyrillic letter that looks like a Latin one";
  EXPECT_THAT(look("https://b\u00fccher.example:8443/"), Reads("https://xn--bcher-kva.example:8443", "/"));
  EXPECT_THAT(look("https://app.quorvel.example\u202e/x").origin, Not(HasSubstr("\u202e")));
  EXPECT_THAT(look("https://app.quorvel.example\u2044x.one.example/").origin, Not(HasSubstr("\u2044")))
      << "a slash that is none";
}

TEST(DisplayedAddress, NoLetterOfAHostTurnsIntoItsEnd) {
  EXPECT_THAT(look("https://app.quorvel.example\uff0fx.one.example:8443/y"),
              Reads("https://app.quorvel.example%EF%BC%8Fx.one.example:8443", "/y"));
  for (const std::string letter : {"\uff0f", "\uff20", "\uff1f", "\uff03", "\uff1a", "\u2100", "\uff3c"})
    EXPECT_THAT(look("https://app.quorvel.example" + letter + "x.one.example/y").origin,
                AllOf(StartsWith("https://app.quorvel.example%"), EndsWith("x.one.example")));
}

TEST(DisplayedAddress, ASchemeIsOfPlainLetters) {
  EXPECT_THAT(look("\xff:x"), Reads("", "%FF:x"));
  EXPECT_THAT(look("a%b:x"), Reads("", "a%b:x"));
}

TEST(DisplayedAddress, AVeryLongRestIsCutInItsMiddle) {
  const auto shown = look("https://one.example/begin" + std::string(1'000'000, 'x') + "end");
  EXPECT_EQ(shown.origin, "https://one.example");
  EXPECT_THAT(shown.rest, AllOf(StartsWith("/beginxxx"), HasSubstr("x\u2026x"), EndsWith("xxxend")));
  EXPECT_THAT(shown.rest.size(), AllOf(Ge(4000u), Le(5000u))) << "more than any screen shows, and no cost";
}

TEST(DisplayedAddress, NothingMakesItLong) {
  const std::string much(1'000'000, 'x');
  const std::string unseen(1'000'000, '\1');
  for (const auto& address :
       {much, unseen, much + ":", "https://" + much, "https://" + much + "@one.example",
        "https://" + unseen + ".example/" + unseen, "data:" + much, "https://one.example?" + unseen,
        "blob:" + much, "https://one.example:" + much + "/"})
    EXPECT_THAT(wholeOf(address).size(), Le(15'000u)) << address.substr(0, 20);
}

TEST(DisplayedAddress, OfAHostThatIsTooLongTheEndIsShown) {
  const auto shown = look("https://app.quorvel.example." + std::string(1'000, 'x') + ".one.example/y");
  EXPECT_THAT(shown.origin, AllOf(StartsWith("https://\u2026x"), EndsWith("xxx.one.example")));
  EXPECT_EQ(shown.rest, "/y");
}

TEST(DisplayedAddress, IsPlainTextWhateverTheAddress) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte)
    everyByte += static_cast<char>(byte);
  for (const auto& address : {everyByte, "https://" + everyByte, "https://one.example/" + everyByte})
    EXPECT_THAT(wholeOf(address), Each(AllOf(Ge('!'), Le('~')))) << address.substr(0, 20);
}

} // namespace
} // namespace quorvel
