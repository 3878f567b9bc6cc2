// SPDX-License-Identifier: MIT
#pragma once
// The texts of print_number and print_using.
#include <string>
#include <string_view>

namespace zylo {

std::string number_text(double value);                           // what print_number writes
std::string number_text(float value);                            // at most 7 digits
std::string using_text(std::string_view picture, double value);  // what print_using writes

}  // namespace zylo
