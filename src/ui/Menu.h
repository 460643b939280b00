#pragma once

#include "app/Application.h"

// The menu mode: the first active mode after start-up and the one every level returns to.
class cMenu : public IMenuMode
{
public:
    void Update() override {}
    void Render() override {}
    void HandleInput() override {}
    void OnChar(char) override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    void ShowMainMenu() override {}
    void ShowMap() override {}
    void CheckDemoEnd() override {}
    void ShowFinalWin() override {}
};
