// Saving the experiment area, the hand-drawing board or the simplified diagram as a picture.
#pragma once

// which: 1 the experiment area (DisplayCanvas), 2 the hand-drawing board's canvas, 3 the
// simplified diagram's DiagramCanvas. Asks for a file name with MainWindow's FileDialog, writes
// the canvas as a BMP file whatever extension was chosen, then offers to open it with the
// desktop's viewer. A cancelled dialog, or a window that is not open, does nothing; a file that
// cannot be written is reported instead of the success question.
void SaveCanvasPicture(int which);

// The texts of the dialog and the success question, per source (1..3).
const char* CanvasPictureDialogTitle(int which);
const char* CanvasPictureSavedQuestion(int which);
inline constexpr const char* kCanvasPictureFilter =
    "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
