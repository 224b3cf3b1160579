// SimplifiedDiagramWindow: the modeless window that shows, refreshes, re-lays, restores and
// saves the simplified diagram. At most one exists at a time.
#pragma once
#include "platform/units.h"

// Unit numbers while the window is loaded (0 otherwise).
struct DiagramWindowUnits {
  int window = 0;
  int canvas = 0;           // DiagramCanvas "电路图画板"
  int directionLabel = 0;   // PowerDirectionLabel "电源方向标签"
  int directionCombo = 0;   // PowerDirectionCombo "电源方向组合框"
  int refreshButton = 0;    // RefreshButton "刷新按钮"
  int saveButton = 0;       // SaveDiagramButton "保存按钮"
};
DiagramWindowUnits& SimplifiedDiagramWindow();

WindowDefinition SimplifiedDiagramWindowDefinition();

// The opening command of the experiment's diagram button and of the board: source 1
// experiment, 2 board. Loads the window, or, when it is open, restores it from a minimise,
// raises it and draws again.
void OpenSimplifiedDiagram(int source);

// Handlers.
void OnSimplifiedDiagramWindowCreated();
void OnSimplifiedDiagramWindowSizeChanged();
void OnSimplifiedDiagramWindowMoved();
void OnSimplifiedDiagramWindowClosing();
void OnPowerDirectionComboItemSelected();
void OnRefreshButtonClicked();
void OnSaveDiagramButtonClicked();
