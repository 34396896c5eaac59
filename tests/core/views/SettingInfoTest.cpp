/*
 * Checks the exact text SettingInfoText builds from two memory records and the working parameter
 * set, listed as blocks A, B and Org. Whole strings are compared because the blocks differ in
 * small ways, such as a zero before the point or an empty line, and those differences must stay.
 * The Xtal Type line is translated, so the fixture sets English before each test and puts the
 * former language back afterwards.
 */
#include "core/views/SettingInfo.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"

using namespace kavrel;

namespace {

// Lines joined by CR LF, without one after the last.
std::string Lines(std::initializer_list<const char*> lines) {
  // An empty last item makes the result end in CR LF, which the tests use to demand a line end
  // there.
  std::string s;
  bool first = true;
  for (const char* l : lines) {
    if (!first) s += "\r\n";
    s += l;
    first = false;
  }
  return s;
}

class SettingInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentLanguage();
    SetLanguage(Language::EnglishUS);
  }
  void TearDown() override { SetLanguage(saved_); }

 private:
  Language saved_ = Language::Japanese;
};

double Radians(double degrees) { return degrees / 180 * kPi; }

}  // namespace

TEST_F(SettingInfo, FullText) {
  MemoryRecord a;  // holds nothing yet
  MemoryRecord b;
  b.XtalPosY = -20;
  b.XtalRadius = 30;
  // Listed without decimals, so 3200.4 must read 3200.
  b.VelocityTrans = 3200.4;
  b.XtalType = {0, 1, 0};
  b.RevRayMode = 1;
  b.LayMode = "Line";
  b.RMLx1 = 12.5;
  b.RMLy1 = -3;
  b.RMLx2 = 0.25;
  b.RMLy2 = -10;
  ParameterSet org;
  org.XtalPosY = 10;
  org.XtalPosX = -2.5;
  org.XtalRadius = 50;
  org.VelocityDelay = 2325;
  org.VelocityCouplant = 1500;
  org.VelocityMaterial = 5920;
  org.RayCount = 13;
  org.XtalDiameter = 10;
  org.PipeRadius = 100;
  org.VelocityTrans = 3200;
  org.Slope = Radians(0.5);
  org.SlopeOfDelay = Radians(-10);
  org.PipeInnerRadius = 50;
  org.Excentric = 0.25;
  org.DelayThickness = 4;
  org.RefPosition = 7.2;
  org.RefNo = 2;
  org.XtalType = {1, 1, 1};
  org.IsConcave = 1;
  org.LayMode = "Point";  // not listed: the setting is in forward mode

  // Memory A writes Slope(deg)=0.00, while B and Org drop the zero before the point, as in .50. B
  // is in reverse mode and gets an empty line before LayMode=. Org lists no wavefront, and its
  // last empty item stands for the CR LF after CONVEX=1. RayCount, set to 13 above, has no line in
  // the text.
  const std::string expected =
      Lines({"A",
             "Xtal Pos Y =0.00", "Xtal Pos X =0.00", "Xtal Radius=0.00", "Velocity Delay =0.00",
             "Velocity Couplant =0.00", "Velocity Material =0.00", "Xtal Diameter=0.00", "Pipe Radius=0.00",
             "Velocity Trans=0", "Slope(deg)=0.00", "Slope of Delay=0.00", "Delay Thickness=0.00",
             "Pipe Inner dia=0.00", "Excentric=0.00", "Refrence Position=0.00", "Ref No=0.00", "Xtal Type :",
             "CONVEX=0",
             "---------------------", "B:",
             "Xtal Pos Y =-20.00", "Xtal Pos X =0.00", "Xtal Radius=30.00", "Velocity Delay =0.00",
             "Velocity Couplant =0.00", "Velocity Material =0.00", "Xtal Diameter=0.00", "Pipe Radius=0.00",
             "Velocity Trans=3200", "Slope(deg)=.00", "Slope of Delay=0.00", "Delay Thickness=.00",
             "Pipe Inner dia=0.00", "Excentric=0.00", "Refrence Position=0.00", "Ref No=0.00",
             "Xtal Type :+Curved", "CONVEX=0", "", "LayMode=Line", "RMLx1=12.5", "RMLy1=-3", "RMLx2=0.25",
             "RMLy2=-10",
             "---------------------", "Org:",
             "Xtal Pos Y =10.00", "Xtal Pos X =-2.50", "Xtal Radius=50.00", "Velocity Delay =2325.00",
             "Velocity Couplant =1500.00", "Velocity Material =5920.00", "Xtal Diameter=10.00",
             "Pipe Radius=100.00", "Velocity Trans=3200", "Slope(deg)=.50", "Slope of Delay=-10.00",
             "Delay Thickness=4.00", "Pipe Inner dia=50.00", "Excentric=0.25", "Refrence Position=7.20",
             "Ref No=2.00", "Xtal Type :+Lens+Curved+Curved&Lens", "CONVEX=1", ""});
  EXPECT_EQ(SettingInfoText(a, b, org), expected);
}

TEST_F(SettingInfo, ReverseBlocksAndEmptyMemoryB) {
  MemoryRecord a;
  a.RevRayMode = 1;
  a.LayMode = "Ｅquiangular";
  a.RMLx1 = 1;
  a.Slope = Radians(0.5);
  MemoryRecord b;  // holds nothing yet
  ParameterSet org;
  org.RevRayMode = 1;  // an empty kind is listed as it stands
  // Large enough to be listed in exponent form, as 1E+20.
  org.RMLy2 = 1e20;
  org.VelocityTrans = 3200;

  const std::string text = SettingInfoText(a, b, org);
  // Memory A lists the tilt with its zero, and its wavefront follows CONVEX= at once.
  EXPECT_NE(text.find("\r\nSlope(deg)=0.50\r\n"), std::string::npos);
  EXPECT_NE(text.find(Lines({"CONVEX=0", "LayMode=Ｅquiangular", "RMLx1=1", "RMLy1=0", "RMLx2=0",
                             "RMLy2=0", "---------------------", "B:", ""})),
            std::string::npos);
  // Only memory B can match here: A has a tilt of 0.50 and Org a velocity of 3200. B leaves a zero
  // velocity empty, whereas A prints it as 0.
  EXPECT_NE(text.find("\r\nVelocity Trans=\r\nSlope(deg)=.00\r\n"), std::string::npos);
  // The text ends with the last wavefront value, without a line end.
  const std::string tail = Lines({"CONVEX=0", "", "LayMode=", "RMLx1=0", "RMLy1=0", "RMLx2=0", "RMLy2=1E+20"});
  // Stops the test before the subtraction below, which would wrap round for a text shorter than
  // the tail and make substr throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(SettingInfo, TypeLineInJapanese) {
  SetLanguage(Language::Japanese);
  MemoryRecord a, b;
  a.XtalType = {1, 0, 1};
  // The flags 1, 0, 1 join the first and third names, each with its own plus sign, and skip the
  // middle one.
  EXPECT_NE(SettingInfoText(a, b, ParameterSet{}).find("Xtal Type :+レンズ型+球面＆レンズ型\r\n"), std::string::npos);
}
