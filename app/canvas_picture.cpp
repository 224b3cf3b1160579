/*
 * Turns a source number into the canvas unit of an open window, sets up the main window's shared
 * file dialog for that source and writes the canvas image bytes to the chosen path with the
 * dialog's save target. The folder is remembered, and the question to view the file asked, only
 * after the write succeeds.
 */
#include "app/canvas_picture.h"

#include "app/main_window.h"
#include "board/hand_drawing_board.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "platform/shell.h"
#include "platform/units.h"

namespace {

// The canvas unit of a source, 0 when its window is not open.
int SourceCanvasUnit(int which) {
  if (which == 1) return MainWindow().displayCanvas;
  if (which == 2) return HandDrawingBoard().canvas;
  if (which == 3) {
    // The simplified diagram window is looked up by name on each call, and FindUnitByName is never
    // called with a window of 0.
    const int window = FindWindowByName("SimplifiedDiagramWindow");
    return window == 0 ? 0 : FindUnitByName(window, "DiagramCanvas");
  }
  return 0;
}

}  // namespace

const char* CanvasPictureDialogTitle(int which) {
  if (which == 1) return "保存实验图片：";
  if (which == 2) return "保存手绘电路图图片：";
  return "保存电路图图片：";
}

const char* CanvasPictureSavedQuestion(int which) {
  if (which == 1) return "成功保存实验图片，是否查看？";
  return "成功保存电路图片，是否查看？";
}

void SaveCanvasPicture(int which) {
  if (which < 1 || which > 3) return;
  const int canvas = SourceCanvasUnit(which);
  const int dialog = MainWindow().fileDialog;
  // A canvas unit that still has a number but is no longer alive is refused too, before the dialog
  // is touched.
  if (canvas == 0 || !IsUnitAlive(canvas) || dialog == 0) return;
  SetDialogKind(dialog, 1);
  SetDialogFileName(dialog, FilePath());
  SetDialogDefaultExtension(dialog, "BMP");
  SetDialogFilter(dialog, kCanvasPictureFilter);
  SetDialogTitle(dialog, CanvasPictureDialogTitle(which));
  if (!ShowFileDialog(dialog)) return;
  const FilePath path = DialogFileName(dialog);
  const std::vector<unsigned char> bmp = CanvasGetImage(UnitCanvas(canvas));
  const FileResult written =
      WriteWholeFile(path, std::vector<uint8_t>(bmp.begin(), bmp.end()), DialogSaveTarget(dialog));
  if (!written) {
    ShowMessageBox("无法保存图片文件：" + PathForDisplay(path) + "\r\n" + FileErrorText(written), "提示",
                   kMessageOk | kMessageIconWarning);
    return;
  }
  RememberFileFolder(path);
  // A viewer that cannot be started is reported, but the file stays written and its folder is
  // already remembered.
  if (ShowMessageBox(CanvasPictureSavedQuestion(which), "提示", kMessageYesNo | kMessageIconQuestion) == kAnswerYes &&
      !OpenWithAssociatedProgram(path))
    ShowMessageBox("无法打开图片文件：" + PathForDisplay(path), "提示", kMessageOk | kMessageIconWarning);
}
