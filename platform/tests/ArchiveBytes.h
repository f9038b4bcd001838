// Golden bytes for the stored-form tests: hex texts, and archives over memory files.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <functional>
#include <string>
#include <string_view>

// The buffer of the test archives: small, so that values cross buffer boundaries.
constexpr int nSmallBuffer = 16;

// The bytes of a hex text; blanks separate fields.
std::string Bytes(std::string_view hex);
std::string Hex(const std::string& bytes);
// The hex of a class met for the first time: new-class tag, schema 1, name length, name.
std::string NewClassHex(std::string_view name);

// The bytes that a storing archive writes.
std::string StoredBytes(const std::function<void(CArchive&)>& write);
// Runs a read over a loading archive on the bytes.
void LoadBytes(const std::string& bytes, const std::function<void(CArchive&)>& read);
// The archive exception's cause that the read raises, or none.
int LoadCause(const std::string& bytes, const std::function<void(CArchive&)>& read);
