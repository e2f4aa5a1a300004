#pragma once
// The two ways a request's fields travel, both as an HTML form body.
// Raw form: name=value joined by "&" in code page 1251, unescaped except for
// "&", "=", "%" and "+", which would otherwise cut or change a value.
// List form: every byte outside the unreserved set escaped, in UTF-8.

#include <string>
#include <utility>
#include <vector>

namespace quor::online {

// Names and values in UTF-8, in the order sent.
using FormFieldList = std::vector<std::pair<std::string, std::string>>;

enum class FormStyle { Raw, List };

std::string RawFormBody(const FormFieldList& fields);
std::string ListFormBody(const FormFieldList& fields);
std::string FormBody(FormStyle style, const FormFieldList& fields);

} // namespace quor::online
