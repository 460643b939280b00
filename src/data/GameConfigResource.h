#pragma once

#include "data/ConfigResource.h"
#include "data/GameTuning.h"

// Reads data\game.ini into the game mode's tuning values.
class cGameConfigResource : public IConfigResource<GameTuning>
{
public:
    void Load() override;
    void SetFileName(const std::string& name) override { fileName = name; }
    void SetTarget(GameTuning* target_) override { target = target_; }

private:
    std::string fileName;
    GameTuning* target = nullptr;
};
