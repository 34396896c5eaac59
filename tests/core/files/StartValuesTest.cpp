#include "core/files/StartValues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace kavrel;

TEST(StartValues, WhatTheBoxesShowAtAFirstStart) {
  // Box: 0 height, 15 position, 1 radius, 2 lens, 3 couplant, 4 and 8 material velocities,
  // 5 rays, 6 diameter, 9 tilt, 12 lens thickness, 13 plate, 14 skips, 7 and 10 radii, 11
  // eccentricity, 16 the lens-face tilt, which the built-in values leave at the box's own.
  const char* expected[17] = {"10", "25", "2325", "1500", "5920", "9",  "10", "10", "3200",
                              "0",  "10", "0",    "4",    "20",   "3",  "0",  "10"};
  for (int box = 0; box < 17; ++box) EXPECT_EQ(StartText(box), expected[box]) << box;
  EXPECT_EQ(StartText(17), "");
}

TEST(StartValues, CellsOfThePageTakeThem) {
  const std::string page =
      "<tr><td>5</td><td>rays</td><td class=\"num\" data-box=\"5\">13</td></tr>\n"
      "<tr><td>14</td><td>skips</td><td class=\"num\" data-box=\"14\"></td></tr>\n"
      "<td class=\"num\">13</td><td data-box=\"99\">kept</td>";
  EXPECT_EQ(WithStartValues(page),
            "<tr><td>5</td><td>rays</td><td class=\"num\" data-box=\"5\">9</td></tr>\n"
            "<tr><td>14</td><td>skips</td><td class=\"num\" data-box=\"14\">3</td></tr>\n"
            "<td class=\"num\">13</td><td data-box=\"99\">kept</td>");
  EXPECT_EQ(WithStartValues("<td data-box=\"1\""), "<td data-box=\"1\"");  // cut short: as it was
}

// The pages installed beside the program say what it starts with: filled from the built-in
// values (cmake --build build --target help_tables), one cell per box.
TEST(StartValues, HelpPagesSayWhatTheProgramStartsWith) {
  for (const char* name : {"Help.htm", "Helpe.htm", "Helpd.htm"}) {
    std::ifstream in(std::string(KAVREL_RESOURCE_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WithStartValues(page) == page) << name << ": run cmake --build build --target help_tables";
    for (int box = 0; box < 17; ++box)
      EXPECT_NE(page.find("data-box=\"" + std::to_string(box) + "\">"), std::string::npos) << name << " box " << box;
    EXPECT_NE(page.find("data-box=\"5\">9<"), std::string::npos) << name;
    EXPECT_NE(page.find("data-box=\"1\">25<"), std::string::npos) << name;
  }
}
