#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks), for the
// picture upload.

#include <string>
#include <string_view>

namespace viz::online::account {

std::string Base64Encode(std::string_view bytes);

} // namespace viz::online::account
