// Arbitrary bytes as the sprite package list ("packages/packageList.txt"); the bytes after
// the first NUL, when there is one, are the frame file of a package named "p", so a list can
// reach the frame reader too. Every packaged picture is then looked up.
#include "FuzzTarget.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "media/resourcePackage.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string resources = fuzzing::freshFolder("package-resources");
    const std::string documents = fuzzing::freshFolder("package-documents");
    const void* nul = size > 0 ? std::memchr(data, 0, size) : nullptr;
    size_t listSize = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - data) : size;
    fuzzing::writeFile(resources + "packages/packageList.txt", data, listSize);
    if (nul) fuzzing::writeFile(resources + "packages/p.plist", data + listSize + 1, size - listSize - 1);
    engine::FileUtils* files = engine::FileUtils::instance();
    files->setSearchPaths({resources});
    files->setWritablePath(documents);

    resourcePackage* cache = resourcePackage::instance();
    std::vector<std::string> names;
    for (const SImagePackageData* picture : listDatas) names.push_back(picture->name);
    for (const std::string& name : names) cache->getImagePackageData("folder/" + name);
    cache->getImagePackageData("");
    for (const SPackageDatas* package : packages) getPackageName(const_cast<SPackageDatas*>(package));
    resourcePackage::close();
    engine::AutoreleasePool::current().drain();
    return 0;
}
