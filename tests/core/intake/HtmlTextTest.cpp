/*
 * Checks the two guards on chapter markup: an estimate of the nesting depth made from the tags,
 * and a time limit on the parse itself. The first test compares estimates with known depths, the
 * second runs one soup with ample time and with none, then checks how the limit follows the
 * chapter's size.
 */
#include "epub/EpubError.h"
#include "epub/HtmlText.h"

#include <gtest/gtest.h>

using namespace tevilo;

namespace {

QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The nesting the HTML5 parser would build, told from the tags alone: what
// it closes by itself must not count, or honest tag soup would be refused.
TEST(HtmlText, EstimatesHowDeepTheParserNests)
{
    // The expected number is the deepest point reached, not the depth at the end, and html, body
    // and p add nothing to it. The capitals row goes 1, 2, 1, 0, 1 and so gives 2.
    struct Case {
        const char* label;
        QByteArray markup;
        int expected;
    } cases[] = {
        {"closed blocks", "<html><body><div><div><p>x</p></div><section>y</section></div>", 2},
        {"open blocks", repeated("<div>", 40), 40},
        {"closing tags in capitals", "<DIV><div></DIV></div><div>", 2},
        {"paragraphs, items and cells left open", repeated("<p><i>a<li>b<tr><td>c<b>d<br>", 5000), 0},
        {"void and self-closed elements", repeated("<img src=x><span/><hr><svg/>", 1000), 0},
        {"comments, raw text and quoted >", "<div><!-- <div><div> --><script>'<div>'</script>"
                                           "<STYLE><div></style ><a title='>' href=\"<div>\"><div>",
         2},
        {"plaintext ends the tags", "<div><plaintext><div><div><div>", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(estimatedHtmlNesting(c.markup, 1'000'000), c.expected) << c.label;
    // Past the limit only the verdict matters: the result must exceed the limit, but need not be
    // the true million.
    EXPECT_GT(estimatedHtmlNesting(repeated("<div>", 1'000'000), kHtmlNestingLimit), kHtmlNestingLimit);
}

TEST(HtmlText, StopsAParseThatRunsPastItsTime)
{
    const QByteArray soup = "<html><body>" + repeated("<p>word <b>bold</b>", 2000);
    // Each repeated piece yields 11 characters, 1 + 4 + 1 + 4 + 1, so the whole text has 22,000.
    EXPECT_EQ(bodyTextContent(soup, std::chrono::seconds(60)).size(), 2000 * 11); // "\nword bold\n"
    try {
        bodyTextContent(soup, std::chrono::nanoseconds(0));
        ADD_FAILURE() << "a parse without time finished";
    } catch (const EpubError& e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("a chapter takes too long to parse; it nests its elements deeper than any book does"));
    }
    // The time grows with the chapter, up to its ceiling.
    EXPECT_EQ(htmlParseTimeLimit(100), kHtmlParseTimeBase);
    // Ten whole MiB add ten steps to the base, whereas the 100 bytes above add none.
    EXPECT_EQ(htmlParseTimeLimit(10 * 1024 * 1024), kHtmlParseTimeBase + 10 * kHtmlParseTimePerMiB);
    EXPECT_EQ(htmlParseTimeLimit(128 * 1024 * 1024), kHtmlParseTimeCeiling);
}

} // namespace
