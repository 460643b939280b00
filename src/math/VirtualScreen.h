#pragma once

// The fixed virtual screen every position, size and mouse coordinate of the game is given in; the renderer
// maps it onto the real back buffer.
constexpr int kVirtualWidth = 1366;
constexpr int kVirtualHeight = 768;
constexpr float kScreenWidth = static_cast<float>(kVirtualWidth);
constexpr float kScreenHeight = static_cast<float>(kVirtualHeight);
constexpr float kScreenCentreX = kScreenWidth / 2.0f;
constexpr float kScreenCentreY = kScreenHeight / 2.0f;
