#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "framework/localization/localization.h"
#include "framework/misc/json.h"
#include "fuzz/harness.h"
#include "pack/content_plan.h"
#include "pack/document_checks.h"
#include "pack/exhibit_check.h"
#include "support/folders.h"

namespace Tovra::Fuzz {
namespace {

using namespace Zarn;
namespace fs = std::filesystem;

/// The contents of the files of that name below `folder`.
Inputs FilesNamed(const std::string& folder, const std::string& name) {
    Inputs contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == name) contents.emplace_back(AsText(ReadFile(entry.path())));
    }
    return contents;
}

/// The content as an author's copy of it, read once.
class ContentHarness : public Harness {
protected:
    /// The files of content/weapons/<id>/ and those of the rest of the content, by paths relative to it.
    std::pair<FileSet, FileSet> Split(const std::string& id) const {
        FileSet folder, rest;
        for (const auto& [path, bytes] : content)
            (path.starts_with("weapons/" + id + "/") ? folder : rest)[path] = bytes;
        return {folder, rest};
    }

    const FileSet content = ReadFolder(SourceFolder() + "/content");
};

/// An exhibit's description, checked as the build does against the PM's folder.
class Description final : public ContentHarness {
    Inputs Seeds() override { return FilesNamed(SourceFolder() + "/content/weapons", "weapon.json"); }

    void Run(const std::string& input) override {
        Value weapon;
        if (!Accepts([&] { weapon = Value::Parse(input); })) return;
        // Every fault is reported as text; none gets out.
        for (const std::string& fault : ExhibitFaults(folder, rest, "pm", weapon))
            Require(fault.starts_with("weapons/pm/") || fault.starts_with("templates/"),
                    "a fault names no file");
    }

    const FileSet folder = Split("pm").first;
    const FileSet rest = Split("pm").second;
};

/// A content-states document, as the build checks it.
class StatesDocument final : public Harness {
    Inputs Seeds() override { return FilesNamed(SourceFolder() + "/content", "content_states.json"); }

    void Run(const std::string& input) override {
        for (const bool withStages : {false, true}) ContentStatesFaults(input, withStages);
    }
};

/// A language's dictionary in the German one's place: the build's checks, then the application's reading,
/// and each of its texts as a format.
class Dictionary final : public ContentHarness {
    Inputs Seeds() override {
        return FilesNamed(SourceFolder() + "/content/localization", "mainDictionary.json");
    }

    void Run(const std::string& input) override {
        FileSet dictionaries;
        for (const auto& [path, bytes] : content) {
            if (path.starts_with("localization/")) dictionaries[path] = bytes;
        }
        dictionaries["localization/German/mainDictionary.json"] = Bytes(input.begin(), input.end());
        const bool refused = !DictionaryFaults(dictionaries).empty();
        std::map<std::string, std::string, std::less<>> texts;
        if (!Accepts([&] { texts = Halvane::Json::Deserialize<Halvane::Language>(input).dictionary; })) {
            Require(refused, "the build takes a dictionary that the application cannot read");
            return;
        }
        for (const auto& [token, text] : texts) Format(text, 1, "two", 3.5f);
    }
};

}  // namespace

Harnesses ContentHarnesses() {
    return {
        {"weapon", Make<Description>}, {"states", Make<StatesDocument>}, {"dictionary", Make<Dictionary>}};
}

}  // namespace Tovra::Fuzz
