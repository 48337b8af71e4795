// The game's explanatory texts, read once from "message.xml" and looked up by category (the
// record's element name) and name.
#pragma once

#include "data/SInformationData.h"

#include <map>
#include <string>
#include <vector>

// Category → its records in document order; owned by InformationCenter.
extern std::map<std::string, std::vector<SInformationData*>> informations;

class InformationCenter {
public:
    static InformationCenter* instance();
    static void close();

    void clear();
    // The first record of the category with exactly this name, or null.
    SInformationData* getInformation(std::string category, std::string name);

private:
    InformationCenter();
    static InformationCenter* m_instance;
};

class _InformationCenter {
public:
    ~_InformationCenter() { InformationCenter::close(); }
};
