#pragma once
// "finish": after every bundle is packed, writes the manifest bundle "StreamingAssets" and checks what
// no single bundle can check alone: references between bundles, the children the code looks up, the
// place levels' placeholders, and that every configuration row names content that exists.
#include <string>
#include <vector>

namespace content {

struct FinishOptions {
    std::string contentDir;            // the built content folder
    std::vector<std::string> indexes;  // what "pack" wrote for each bundle
    std::string rules;                 // content/templates/lookups.txt: the children the code looks up
    std::string audioDir;              // the built clips (<name>.wav)
    std::string stamp;                 // written on success
};

int runFinish(const FinishOptions& options);

}  // namespace content
