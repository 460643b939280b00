#pragma once

#include "app/Application.h"

// The game mode: runs one level at a time.
class cGame : public IApplication
{
public:
    void Update() override {}
    void Render() override {}
    void HandleInput() override {}
    void OnChar(char) override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}
};
