// Which sprite package holds each packaged picture, and loading a package's frames into the
// engine's frame cache the first time one of its pictures is asked for.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

// One package: texture "packages/<name>.png", frame file "packages/<name>.plist".
struct SPackageDatas {
    std::string name;
    // The resource folder whose pictures the package holds (to drop packages by folder).
    std::string folder;
    // Texture and frames are loaded when the list is read: the menus and the first frame
    // draw from it. The others are a level's, loaded on the loading screen and let go of on
    // the way back to the menus.
    bool preload = false;
    // The package's frames are in the engine's frame cache because of this component.
    bool cached = false;
    // The loading screen could not read it: it is not tried again every frame.
    bool unreadable = false;
};

// One picture inside a package.
struct SImagePackageData {
    // The frame key: the picture's file name without folders.
    std::string name;
    // x, y, width, height in texture pixels.
    engine::Rect frame;
    SPackageDatas* package = nullptr; // not owned
};

// Every package in list order (owned by the component).
extern std::vector<SPackageDatas*> packages;
// Every packaged picture, sorted ascending by name in byte order; equal names keep their
// insertion order (owned by the component).
extern std::vector<SImagePackageData*> listDatas;

class resourcePackage {
public:
    // On first use reads "packages/packageList.txt" and every package's frame file.
    static resourcePackage* instance();
    // clear(), then deletes the singleton; the next instance() reads the list again.
    static void close();

    // Drops the frames this component put in the engine's cache, and both tables.
    void clear();
    // A new autoreleased sprite of the packaged picture `name` (any folders are ignored),
    // loading its package's frames when needed; nullptr when the name is not packaged.
    engine::Sprite* getSpriteFromPackage(std::string name);
    // The record of `name` (looked up by its last path part), or nullptr.
    SImagePackageData* getImagePackageData(std::string name);
    // Drops the frames of the package holding `name`, when this component loaded them.
    void removeSpriteFromPackage(std::string name);
    // Drops the frames of every package whose folder text contains `folder`.
    void removeSpriteFromPackageByFolder(std::string folder);
    // Loads the next package not marked for preload that is not in the engine yet; false once
    // none is left. The loading screen calls it once a frame, so that a level finds its
    // pictures ready without one long stall.
    bool decodeNextLevelPackage();
    // Lets go of every package not marked for preload (its frames and the texture cache's
    // page): the menus do not draw from them, and a page is many megabytes.
    void releaseLevelPackages();

private:
    resourcePackage();
    static resourcePackage* m_instance;
};

class _resourcePackage {
public:
    ~_resourcePackage() { resourcePackage::close(); }
};

// "packages/" + name + ".plist".
std::string getPackageName(SPackageDatas* package);
// Text {A,B}: the numbers (C atoi rules) between the brace and the comma, and between the
// comma and the first closing brace. Missing parts read as 0.
void convertStrTo2Int(std::string text, float* a, float* b);
// Text {{A,B},{C,D}}: origin A, B and size C, D (C atoi rules). Missing parts read as 0.
void convertStrTo4Int(std::string text, float* a, float* b, float* c, float* d);
// The part after the last '/', or the whole name.
std::string splitName(std::string name);
// Inserts keeping listDatas sorted: after every record whose name is not greater.
void insertIntoList(SImagePackageData* data);
// Binary search of listDatas for the exact name; -1 when absent.
int getIndexFromSearchDataList(std::string name);
// splitName, then the search; nullptr when absent.
SImagePackageData* getImageData(std::string name);
// The package holding `name`, or nullptr.
SPackageDatas* getPackageData(std::string name);
// When `name` is packaged: makes sure its package's frames are in the engine's frame cache
// and returns true. False when it is not packaged.
bool canCachedData(std::string name);
// One token of the package list: `file="NAME";folder="FOLDER";preload=N;` (the two keys are
// not checked, only their length). False, with `problem` set, when the token has not that
// shape; the token is then skipped.
bool parsePackageToken(const std::string& token, SPackageDatas& out, std::string& problem);
