/*
 * Gives pages to boundedMarkup and checks both of its outcomes: markup returned with oversized
 * table spans cut down, or an exception for a page nested too deep. Pages are built by repeating a
 * fragment, so their size and their depth can be varied apart: thousands of closed elements must
 * pass where far fewer open ones must not.
 */
#include "device/web/markup.h"

#include <gtest/gtest.h>

namespace {

using Device::boundedMarkup;

std::string repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Leaves every element open, so the depth grows with each: a depth of 2 gives <body><div><div>x
// for a div.
std::string nested(std::string_view open, int depth) {
    return "<body>" + repeated(open, depth) + "x";
}

TEST(WebMarkup, CutsSpansToTheStandardsLimitsAndLeavesTheRestAsWritten) {
    // An empty second text means that the page must come back unchanged. Spans written as
    // character references count by what they spell, here 10001, and a number too long for 64 bits
    // is cut like any other.
    const std::pair<std::string, std::string> cases[] = {
        {"<table><td colspan=\"10000000\">a<td colspan=7 rowspan='65535'>",
         "<table><td colspan=1000>a<td colspan=7 rowspan=65534>"},
        {"<table><th colspan=99999999999999999999>", "<table><th colspan=1000>"},
        {"<table><td colspan=&#49;&#48;&#48;&#48;&#49;>", "<table><td colspan=1000>"},
        // litehtml reads a span from any cell, whatever made it one.
        {"<div style='display:table-cell' colspan=2000>", "<div style='display:table-cell' colspan=1000>"},
        {"<table><td colspan=1000 rowspan=65534>", ""},
        {"<table><td colspan=-5 rowspan=0><p title='colspan=2000'>colspan=2000", ""},
        {"<table><td>x</td><!-- <td colspan=5000> --><script>'<td colspan=5000>'</script>", ""},
    };
    for (const auto& [page, bounded] : cases)
        EXPECT_EQ(boundedMarkup(page), bounded.empty() ? page : bounded) << page;
}

TEST(WebMarkup, RefusesOnlyPagesNestedPastTheBound) {
    // Elements that close themselves, or have nothing inside, add no depth however many there are.
    const std::string readable[] = {
        nested("<div>", Device::kDeepestMarkup - 3),
        repeated("<p>para<br><img src=a.png><ul><li>item<li>item</ul><dl><dt>term<dd>text</dl>", 3000),
        "<select>" + repeated("<option>choice", 3000) + "</select>",
        "<table>" + repeated("<tr><td>cell<td>cell", 3000) + "</table>",
        "<svg>" + repeated("<path d='M0 0'/>", 3000) + "</svg>",
        repeated("<div><span>text</span></div>", 3000),
        // Formatting left open is opened again in each paragraph, but only so often.
        repeated("<p><b>Title</p><p>Bold <i>and</b> italic</i></p>", 3000),
        repeated(std::string("<table><tr><td>"), Device::kDeepestTables) + "x",
        "<p title=\"<div><div><div>\">" + repeated("<b title='<div>'>x</b>", 3000),
    };
    for (const std::string& page : readable)
        EXPECT_NO_THROW(boundedMarkup(page)) << page.substr(0, 80);

    // HTML ignores the slash in <div/>, so those nest too. A </div> inside a cell cannot close a
    // div outside the table, so each repetition of that row goes deeper.
    const std::string tooDeep[] = {
        nested("<div>", Device::kDeepestMarkup),
        nested("<div/>", 600),
        nested("<span>", 100'000),
        nested("<table><tr><td>", Device::kDeepestTables + 1),
        repeated("<div><table><td></div>", 200),
        "<svg>" + repeated("<g>", 3000) + "</svg>",
    };
    for (const std::string& page : tooDeep)
        EXPECT_THROW(boundedMarkup(page), std::runtime_error) << page.substr(0, 80);
}

} // namespace
