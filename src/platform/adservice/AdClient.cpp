/*
 * Joins the fields of ad errors and response details into single labelled lines of text.
 */
#include "platform/adservice/AdClient.h"

namespace shamble {

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

std::string ResponseInfo::ToString() const { return "Response ID: " + responseId + ", Adapter: " + adapter; }

}  // namespace shamble
