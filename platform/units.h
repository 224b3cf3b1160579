// Windows and controls ("units") as the program's handlers see them.
//
// The model here is authoritative and headless: every unit lives in one table, numbered from 1
// (0 = none), and every property and handler call happens here. The on-screen front end
// (platform/wx/) only mirrors the table through UnitViewHooks and feeds user actions back
// through the Deliver... calls, which tests call directly as well.
//
// Semantics handlers rely on:
// - LoadWindow runs the window's created handler before it returns; the window becomes
//   visible after that handler (unless the handler closed or hid it).
// - CloseWindow runs the closing handler and then destroys the window. Asked for while an event
//   handler runs, the close takes effect after the outermost handler returns; created, size,
//   moved and focus handlers that run nested inside another handler do not count as outermost.
// - A window's width and height are its outer size: the client area is kFrameWidth x
//   kFrameHeight smaller (the same allowance for every window). Status bars dock at the
//   bottom of the client area across its whole width.
// - Writing a window's left or top runs its moved handler; writing its width or height runs its
//   size handler at once; writing WindowPlacement (0 normal, 2 minimised, 3 maximised) runs its
//   moved handler, and its size handler too when the outer size changes (maximise, restore).
//   Left, top, width or height written while the window is minimised or maximised changes that
//   field of its normal rectangle alone and runs nothing; a restore gives it the rectangle.
// - Radio buttons directly on the same container (window or group box) form one exclusive
//   group: a user's click checks the clicked one and unchecks the rest, then runs its clicked
//   handler. Writing RadioChecked from code changes only that button and runs nothing, so
//   "none checked" is a valid state.
// - Code writes of texts (EditText, RichEditText, combo items) run no text-changed handler; only
//   the user's edits do. Writing the text a box holds already (or a caption a unit has) changes
//   nothing, on screen either.
// - A unit without a handler for an event ignores it; disabled or hidden units and units of a
//   hidden window get no user events.
// - Z-order for hit tests: children before their container; among siblings, windowed kinds
//   before labels and shapes, and an earlier definition lies above a later one.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "platform/text.h"

struct Canvas;

enum class UnitKind {
  Window,
  Label,
  MenuItem,
  RadioButton,
  Button,
  EditBox,
  RichEditBox,
  ComboBox,
  Spinner,
  GroupBox,
  Shape,
  PictureBox,
  Canvas,
  Toolbar,
  StatusBar,
  HyperlinkLabel,
  Timer,
  FileDialog,
};

// One slot per event; an empty slot means the event is ignored. Mouse positions are whole
// pixels in the unit's own client coordinates.
struct UnitHandlers {
  void (*created)() = nullptr;
  void (*sizeChanged)() = nullptr;
  void (*moved)() = nullptr;
  void (*closing)() = nullptr;
  void (*clicked)() = nullptr;
  void (*menuItemSelected)() = nullptr;
  void (*leftPressed)(int x, int y) = nullptr;
  void (*leftReleased)(int x, int y) = nullptr;
  void (*rightPressed)(int x, int y) = nullptr;
  void (*rightReleased)(int x, int y) = nullptr;
  void (*mouseMoved)(int x, int y) = nullptr;
  void (*doubleClicked)(int x, int y) = nullptr;
  void (*gotFocus)() = nullptr;
  void (*lostFocus)() = nullptr;
  void (*textChanged)() = nullptr;
  void (*characterTyped)(int character) = nullptr;
  void (*listItemSelected)() = nullptr;
  void (*listClosed)() = nullptr;
  void (*comboTextEdited)() = nullptr;
  void (*spinnerChanged)() = nullptr;
  void (*toolbarButton)(int index) = nullptr;  // 1-based button index
  void (*timerTick)() = nullptr;
  // The user asked to close the window (its close button). When set, the handler decides: it
  // calls CloseWindow itself or leaves the window open. When empty, the window closes.
  void (*closeRequested)() = nullptr;
};

// A control of a window definition. parent names a group box (children of a group box are
// placed in its coordinates) or, for menu items, the menu item they drop down from; empty
// means the window itself. items are the combo box's entries, the toolbar's button captions or
// the status bar's part texts. period is a timer's interval in milliseconds (0 = stopped).
struct UnitDefinition {
  Text name;
  UnitKind kind = UnitKind::Label;
  int left = 0, top = 0, width = 0, height = 0;
  Text text;
  Text tag;
  int* id = nullptr;  // receives the unit number when the window loads, 0 when it is gone
  Text parent;
  bool visible = true;
  UnitHandlers on;
  std::vector<Text> items;
  int period = 0;
  bool checkable = false;  // menu items: an on/off choice drawn with its check mark
};

// A window: its outer rectangle (screen pixels), title, handlers and controls in order.
struct WindowDefinition {
  Text name;
  Text title;
  int left = 0, top = 0, width = 0, height = 0;
  int* id = nullptr;
  UnitHandlers on;
  std::vector<UnitDefinition> units;
  bool resizable = true;
  // The keyboard's Enter and Esc (DeliverWindowKey): the names of the buttons they click. A
  // window without a cancel button takes Esc as its close button, unless escapeCloses is false.
  Text defaultButton;
  Text cancelButton;
  bool escapeCloses = true;
};

// Outer size minus client size of every window.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 30;
// The client area's offset inside the outer rectangle.
constexpr int kFrameLeft = 3;
constexpr int kFrameTop = 27;

enum WindowPlacementValue { kPlacementNormal = 0, kPlacementMinimised = 2, kPlacementMaximised = 3 };

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// --- windows ---
// Creates the window and its units, runs the created handler, then shows the window. Modal
// windows return only once they are closed (headless: after the scripted actions, see
// dialogs.h). Loading a window that is loaded and not about to close returns it unchanged.
int LoadWindow(const WindowDefinition& definition, int owner = 0, bool modal = false);
void CloseWindow(int window);
bool IsUnitAlive(int unit);
// True once LoadWindow has finished the created handler and put the window on screen.
bool WindowShown(int window);
bool WindowIsModal(int window);
// Whether the user may resize and maximise the window (its definition's resizable); the sizes
// the program writes apply either way.
bool WindowResizable(int window);
// The window a unit belongs to (a window gives itself); 0 for none.
int WindowOfUnit(int unit);
int FindWindowByName(const Text& name);
// The control of window with that name or tag; 0 when there is none.
int FindUnitByName(int window, const Text& name);
int FindUnitByTag(int window, const Text& tag);
UnitKind KindOfUnit(int unit);
Text UnitName(int unit);

// --- common properties ---
int UnitLeft(int unit);
int UnitTop(int unit);
int UnitWidth(int unit);
int UnitHeight(int unit);
void SetUnitLeft(int unit, int value);
void SetUnitTop(int unit, int value);
void SetUnitWidth(int unit, int value);
void SetUnitHeight(int unit, int value);
Text UnitTag(int unit);
void SetUnitTag(int unit, const Text& tag);
bool UnitVisible(int unit);
void SetUnitVisible(int unit, bool visible);
bool UnitDisabled(int unit);
void SetUnitDisabled(int unit, bool disabled);
int UnitParent(int unit);  // containing group box or menu item; 0 when directly on the window

// Standard pointers 0..14 (0 default, 1 arrow, 2 cross-hair, 3 text beam, 4 hourglass,
// 5 arrow with question mark, 6 arrow with hourglass, 7 no-entry, 8 four-way, 9..12 two-way
// arrows, 13 up arrow, 14 hand); other numbers are ignored.
int UnitMousePointer(int unit);
void SetUnitMousePointer(int unit, int pointer);
// A pointer from the bytes of a .cur file; returns false (pointer unchanged) when they are not
// a cursor file. UnitMousePointer then answers kCustomPointer.
constexpr int kCustomPointer = 99;
bool SetUnitCursor(int unit, const std::vector<uint8_t>& curFileBytes);
const std::vector<uint8_t>& UnitCursorBytes(int unit);
struct CursorHotSpot {
  int x = 0, y = 0, width = 0, height = 0;
};
// Hot spot and size of the first image of a .cur file; false when the bytes are no cursor.
bool ReadCursorHotSpot(const std::vector<uint8_t>& bytes, CursorHotSpot& out);

// Captions: window title, label, button, radio button, menu item, group box, hyperlink.
Text UnitCaption(int unit);
void SetUnitCaption(int unit, const Text& caption);
inline Text WindowTitle(int window) { return UnitCaption(window); }
inline void SetWindowTitle(int window, const Text& title) { SetUnitCaption(window, title); }
// A title that names a file: before and after are the program's texts, the name is shown as the
// file system names it (never through code page 936, so every letter shows as it is). WindowTitle
// then answers it in code page 936, a character without a form there as "?" (PathForDisplay).
void SetWindowTitleNamingFile(int window, const Text& before, const FilePath& fileName, const Text& after);
// The title as the screen shows it, in UTF-8.
std::string WindowTitleOnScreen(int window);
// 0x00BBGGRR; -1 means the kind's default.
int UnitBackColour(int unit);
void SetUnitBackColour(int unit, int colour);
int UnitTextColour(int unit);
void SetUnitTextColour(int unit, int colour);

// --- kind-specific properties ---
Text EditText(int unit);  // edit box, rich edit box, combo box text
void SetEditText(int unit, const Text& text);
inline int EditTextColour(int unit) { return UnitTextColour(unit); }
inline void SetEditTextColour(int unit, int colour) { SetUnitTextColour(unit, colour); }
inline Text RichEditText(int unit) { return EditText(unit); }
inline void SetRichEditText(int unit, const Text& text) { SetEditText(unit, text); }
bool RadioChecked(int unit);
void SetRadioChecked(int unit, bool checked);
bool MenuItemChecked(int unit);
void SetMenuItemChecked(int unit, bool checked);
// Whether the menu item is a choice with a check mark rather than a plain command.
bool MenuItemCheckable(int unit);
// Undecoded picture-file bytes shown on a label, button, radio button or picture box (empty:
// none). A picture box shows it as its raster's background picture; the raster's background
// colour is that of the box's container, so an empty picture box (or the part of it that its
// picture leaves free) shows its container's background.
const std::vector<uint8_t>& LabelPicture(int unit);
void SetLabelPicture(int unit, const std::vector<uint8_t>& bytes);
int WindowPlacement(int window);
void SetWindowPlacement(int window, int placement);
int WindowClientWidth(int window);
int WindowClientHeight(int window);
// Combo box items, 0-based current item (-1 none).
const std::vector<Text>& ComboItems(int unit);
void ComboAddItem(int unit, const Text& item);
void ComboClear(int unit);
int ComboCurrentItem(int unit);
void SetComboCurrentItem(int unit, int item);
int SpinnerValue(int unit);
void SetSpinnerValue(int unit, int value);
// Toolbar buttons, 1-based indexes.
struct ToolbarButtonRecord {
  Text caption;
  Text tip;
  std::vector<uint8_t> picture;
  bool disabled = false;
};
int ToolbarAddButton(int toolbar, const Text& caption, const Text& tip,
                     const std::vector<uint8_t>& picture = {});
int ToolbarButtonCount(int toolbar);
const ToolbarButtonRecord& ToolbarButton(int toolbar, int index);
// Status bar parts, 1-based; writing a part beyond the last adds parts up to it.
void StatusBarSetText(int statusBar, int part, const Text& text);
Text StatusBarText(int statusBar, int part);
// Timers: period in milliseconds; 0 stops the timer.
int TimerPeriod(int timer);
void SetTimerPeriod(int timer, int period);
// File dialog unit: kind 0 open, 1 save; shown with ShowFileDialog (dialogs.h).
int DialogKind(int unit);
void SetDialogKind(int unit, int kind);
// The file name is a path (the file system's bytes), kept apart from the unit's texts: the
// generic text property writer does not reach it.
FilePath DialogFileName(int unit);
void SetDialogFileName(int unit, const FilePath& name);
// After a save dialog the user confirmed: whether the name chosen held something the user agreed
// to replace (false: it held nothing then, and the save makes it new).
bool DialogReplacing(int unit);
void SetDialogReplacing(int unit, bool replacing);
Text DialogDefaultExtension(int unit);
void SetDialogDefaultExtension(int unit, const Text& extension);
Text DialogFilter(int unit);
void SetDialogFilter(int unit, const Text& filter);
Text DialogTitle(int unit);
void SetDialogTitle(int unit, const Text& title);

// The raster of a canvas or picture-box unit. Asking for it on another kind is a programming
// error and gives a shared blank canvas.
Canvas& UnitCanvas(int unit);

// Generic property write by number, for code that picks the property at run time.
enum class UnitProperty {
  Left, Top, Width, Height, Visible, Disabled, MousePointer, BackColour, TextColour,
  Caption, Tag, EditText, RadioChecked, MenuItemChecked, ComboCurrentItem, SpinnerValue,
  TimerPeriod, WindowPlacement, CanvasPenColour, CanvasTextColour, CanvasPenWidth,
  CanvasPenStyle, LabelPicture, Toolbar, StatusBar, ComboItems,
};
void WriteUnitProperty(int unit, UnitProperty property, int value);
void WriteUnitProperty(int unit, UnitProperty property, const Text& value);

// --- focus, screen, foreground ---
void SetFocusToUnit(int unit);
int FocusedUnit();
int GetScreenWidth();
int GetScreenHeight();
void SetScreenSize(int width, int height);  // the front end and tests
// A window or control's native handle: its unit number here.
int GetWindowHandle(int unit);
// Screen rectangle of a window (outer) or of a control (its client-area place on screen).
ScreenRect GetWindowRect(int handle);
void SetForegroundWindow(int handle);
int ForegroundWindow();
// Last known cursor position in screen pixels (kept up to date by mouse events).
void GetCursorPosition(int& x, int& y);
void SetCursorPosition(int x, int y);
// The face of windows, group boxes and controls without a back colour of their own (the
// headless stand-in for the desktop's colour).
constexpr int kFaceColour = 0xF0F0F0;
// Colour (0x00BBGGRR) shown at a screen point: the canvas or picture-box pixel there, else
// the background of the unit there, else white.
int ScreenColourAt(int x, int y);
int ScreenColourUnderCursor();
// Installed font families (code-page-936 names), sorted, without duplicates.
std::vector<Text> InstalledFontFamilies();
// The deepest visible, enabled-or-not unit of window under a point of its client area, and the
// point in that unit's coordinates; the window itself when no control is there.
int UnitAtClientPoint(int window, int x, int y, int* unitX, int* unitY);
// A unit's top-left in its window's client coordinates.
void UnitClientOrigin(int unit, int& x, int& y);

// --- user events (the front end and tests) ---
enum class MouseAction { LeftPressed, LeftReleased, RightPressed, RightReleased, Moved, DoubleClicked };
void DeliverMouse(int unit, MouseAction action, int x, int y);
// A click on a button, radio button (checks it and unchecks its group first), hyperlink or
// menu item (runs its menu item selected handler).
void DeliverClick(int unit);
void DeliverToolbarButton(int toolbar, int index);
void DeliverTimerTick(int timer);
void DeliverCloseRequest(int window);
// Enter or Esc pressed in a window, where no control of it takes the key for itself. Enter
// clicks the window's focused button, else its default button; Esc clicks its cancel button,
// else asks to close the window as its close button does (DeliverCloseRequest) unless the window
// keeps Esc. A hidden or disabled button is not clicked. Returns whether the key did anything.
enum class WindowKey { Enter, Escape };
bool DeliverWindowKey(int window, WindowKey key);
// The user moved, resized or (un)minimised/maximised a window.
void DeliverWindowMoved(int window, int left, int top);
void DeliverWindowResized(int window, int width, int height);
void DeliverWindowPlacement(int window, int placement);
// The screen shows a window the model holds normal somewhere else (the window manager restored it
// to the rectangle it remembers): the front end is asked for the model's rectangle again. Runs
// no handler.
void RequestWindowRectangleAgain(int window);
void DeliverTextEdited(int unit, const Text& text);
void DeliverCharacter(int unit, int character);
void DeliverComboSelection(int unit, int item);
void DeliverComboTextEdited(int unit, const Text& text);
void DeliverListClosed(int unit);
void DeliverSpinnerChange(int unit, int value);
void DeliverFocus(int unit);

// Runs fn as one event: closes asked for inside it happen after it returns. Nested calls count
// as part of the outer event.
void RunAsEvent(const std::function<void()>& fn);
// Runs after every outermost event (a user event with a handler, a window's created handler,
// RunAsEvent), once the closes it asked for have happened: for what must follow any change
// whichever handler made it. ResetUnits forgets it.
void SetAfterEventHook(std::function<void()> hook);
// Entering a modal loop starts a fresh event level (events inside it are outermost again).
struct ModalLevel {
  int savedDepth;
};
ModalLevel BeginModalLevel();
void EndModalLevel(ModalLevel level);

// --- the front end's view of the table ---
enum class UnitChange { Geometry, Visible, Disabled, Caption, Colours, Text, Checked, Picture,
                        Items, Pointer, Placement, Focus, Foreground, Toolbar, StatusBar, Timer };
struct UnitViewHooks {
  std::function<void(int window)> windowCreated;  // all units exist, window still hidden
  std::function<void(int unit, UnitChange change)> unitChanged;
  std::function<void(int window)> windowDestroyed;  // units are still readable
  std::function<void(int window)> runModal;         // returns when the window is gone
};
void SetUnitViewHooks(UnitViewHooks hooks);
// Units of a window in definition order (the window first).
std::vector<int> UnitsOfWindow(int window);
std::vector<int> LoadedWindows();

// Closes every window without running handlers (program end, test set-up) and forgets the
// screen, focus and cursor state.
void ResetUnits();
