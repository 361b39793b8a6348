#pragma once
// Reading an asset record from its JSON file: the record's stored contents at first load.
#include <memory>
#include <string>

#include "engine/io/json.h"
#include "game/data/record_json.h"
#include "game/data/world_refs.h"

namespace game {

// Reads and parses the JSON file; false with a one-line reason on any failure.
bool readJsonFile(const std::string& file, eng::json::Json& doc, std::string& error);

// Logs one "ASSET:" line: the error, or the repairs of a read that went through.
void reportRecordFile(eng::World& world, const std::string& file, const std::string& error, const ReadNotes& notes);

// The record stored in file. A missing or broken file logs one error and gives the type's
// defaults: a broken asset never leaves a half-read record behind.
template <class R>
std::unique_ptr<R> loadRecordFile(eng::World& world, const std::string& file) {
  auto record = std::make_unique<R>();
  eng::json::Json doc;
  std::string error;
  ReadNotes notes;
  AssetRefs refs(world);
  if (readJsonFile(file, doc, error) && readJsonOver(doc, *record, refs, notes, error)) {
    reportRecordFile(world, file, {}, notes);
    return record;
  }
  reportRecordFile(world, file, error, notes);
  return std::make_unique<R>();
}

}  // namespace game
