/*
 * Converts box numbers to tracer values and back, each table row choosing the conversion and the
 * field that ReadBoxes fills.
 */
#include "core/model/ParamTable.h"

#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {

double ReadBox(const ParamRow& row, double number) {
  switch (row.reading) {
    case BoxReading::Plain: return number;
    case BoxReading::Magnitude: return std::fabs(number);
    case BoxReading::Degrees: return number / 180 * kPi;
    case BoxReading::NegatedDegrees: return -number / 180 * kPi;
  }
  return number;
}

double BoxNumber(const ParamRow& row, double value) {
  switch (row.reading) {
    case BoxReading::Plain:
    // The sign lost in ReadBox cannot return: -10 is read and shown as 10.
    case BoxReading::Magnitude: return value;
    case BoxReading::Degrees: return value * 180 / kPi;
    case BoxReading::NegatedDegrees: return value * -180 / kPi;
  }
  return value;
}

void ReadBoxes(const std::array<double, kParamCount>& numbers, BoxValues& values) {
  // numbers follows table order, not the order of the BoxValues fields.
  for (int i = 0; i < kParamCount; ++i) values.*kParamRows[i].field = ReadBox(kParamRows[i], numbers[i]);
}

}  // namespace kavrel
