// Reads and writes whole files as bytes, reporting a failure by exception to the tool's main.
#pragma once

#include "ByteWriter.h"

#include <string>

Bytes readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const Bytes& bytes);
