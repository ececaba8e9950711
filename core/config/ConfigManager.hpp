#pragma once
// Turns the configuration tables of the bundle "prefabs/config/gameconfig" into the model's tables.
// The routine that loads the bundle and parses its tables in batches fills `txtScript` and drives
// DeEncrypt and ParserConfig.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Singleton.hpp"
#include "host/core/routine.hpp"

class ConfigManager : public Singleton<ConfigManager> {
  public:
    // One text asset of the configuration bundle.
    struct TableAsset {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    // The shipped tables are every byte XORed with this; the content builder applies the same step.
    static constexpr std::uint8_t SCRAMBLE_BYTE = 0x5A;

    int loadedNum = 0;
    int waitSign = 0;
    std::vector<TableAsset> txtScript;
    int index = 0;
    int scriptNum = 0;

    void Init() override;
    // No table taken or parsed.
    void ClearLaunchState() override;

    // Undoes the scramble in place and returns the same bytes.
    static std::vector<std::uint8_t>& DeEncrypt(std::vector<std::uint8_t>& data);
    // The table's file name: the asset's name in lower case followed by ".bytes".
    static std::string GetTableFileName(std::string_view assetName);
    // Parses one table into the model by its file name; other names are logged and skipped.
    void ParserConfig(const std::string& name, const std::vector<std::uint8_t>& buffer);

  private:
    // Opens the bundle, takes its tables and parses them in batches, pausing 0.04 s between batches.
    host::Routine LoadRoutine();
    // Parses the table at `index`; true when it was the last one.
    bool ParseNextTable();
};
