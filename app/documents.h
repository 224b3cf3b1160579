// The experiment (.aie) and hand-drawing (.aip) documents: the text records (docs/documents.md
// describes them), their cipher framing (app/document_cipher.h), the open and save dialogs and
// the document named on the command line.
//
// Opening never half-replaces what is there: the file is read, deciphered and checked whole
// first; a file that is missing, broken or of another kind is reported and the lists stay as
// they were.
#pragma once
#include "model/program_state.h"
#include "platform/file_path.h"
#include "platform/files.h"
#include "platform/saving.h"
#include "platform/text.h"

// Document kinds: 1 experiment, 2 hand drawing (the mode argument of the dialogs).
constexpr int kExperimentDocument = 1;
constexpr int kHandDrawingDocument = 2;

// The lists a document holds. An experiment document fills parts and wires only.
struct DocumentContents {
  ComponentList parts;
  WireList wires;
  std::vector<BoardJunction> junctions;
  std::vector<BoardNote> notes;
  std::vector<BoardArrow> arrows;
  int32_t wireCounter = 0;
};

// Why a document was not read: the file could not be read at all (missing, no permission; the
// file error says why), damaged (broken, foreign or out of order), or written in a newer layout
// of the records than this program reads.
enum class DocumentRefusal { None, CannotRead, Damaged, NewerLayout };

// The document text of the lists.
Text DocumentText(int kind, const DocumentContents& contents);
// DocumentText(kind, contents) != text, found without building the whole text: the records are
// compared one by one as they are written, up to the first that differs.
bool DocumentTextDiffers(int kind, const DocumentContents& contents, const Text& text);
// Reads a document text of that kind. Component records of a kind the program does not know
// are skipped, and wire ends naming a skipped part become free ends; anything else out of
// order makes the whole text unreadable (false, with the reason in `why` when given, and in
// `detail` one sentence on what blocks it, such as two parts that share a name).
bool ReadDocumentText(int kind, const Text& text, DocumentContents& contents, DocumentRefusal* why = nullptr,
                      Text* detail = nullptr);

// Paths are the file system's own bytes, as the dialogs and the command line give them; they
// reach the disk unchanged and are converted only where a message shows them.

// Whole files: framed, enciphered and written (the result says why a write failed), or read,
// deciphered and checked (false for a missing, broken or foreign file; fileError gets the cause
// when the file itself could not be read). A file whose first block shows that it is no document
// of ours (its length against the file's size) is refused as damaged without reading the rest.
FileResult WriteDocumentFile(int kind, const FilePath& path, const DocumentContents& contents,
                             SaveTarget target = SaveTarget::Replace);
bool ReadDocumentFile(int kind, const FilePath& path, DocumentContents& contents, DocumentRefusal* why = nullptr,
                      int* fileError = nullptr);

// The program state's lists as a document, and a document into the program state.
DocumentContents CurrentDocument(int kind);
// Experiment: ClearExperiment and SelectMainSelectTool, then the parts and wires with
// PartCounters, MultimeterIndex and TemperatureLampPresent taken from the parts read, then
// AnalyzeCircuit. A power source or multimeter under another name takes "电源1" or "多用表1"
// first, its wire ends following: the program finds them by those names. Hand drawing: the
// board's lists and counters, then the board window opened (or raised) and redrawn.
void ApplyDocument(int kind, DocumentContents contents);

// Reads the file and applies it; a file that cannot be used is reported in a message box and
// changes nothing. True when the document was applied; it then counts as unchanged, the file
// dialogs start in its folder, and an experiment's file is the one MainWindow's title names.
bool OpenDocumentFile(int kind, const FilePath& path);
// Writes the lists to the file; a failure is reported with its cause. A document that the reader
// would refuse is not written at all (reported with what blocks it; a file already there stays
// as it was). True when written; the document then counts as unchanged, the file dialogs start
// in its folder, and an experiment's file is the one MainWindow's title names. target: what the
// user agreed to in the save dialog (a name that held nothing is made new; see WriteWholeFile).
bool SaveDocumentFile(int kind, const FilePath& path, SaveTarget target = SaveTarget::Replace);
// The dialogs of MainWindow's FileDialog; a cancelled dialog does nothing. Opening first asks
// about unsaved changes (SaveChangesFirst). Saving returns true when the file was written.
void OpenDocumentDialog(int kind);
bool SaveDocumentDialog(int kind);

// Whether the experiment or the hand drawing differs from what it was when it was last saved,
// opened or started (empty). What the analysis, the drawing and the animation write into the
// parts does not count: lamp brightness, ringing bells, turning motors, conducting diodes, the
// temperature-dependent lamp's present resistance and the needles' last angles; a lamp that
// burnt out or got a new bulb does.
bool DocumentChanged(int kind);
// DocumentChanged(kExperimentDocument) as MainWindow's title shows it after every event: worked
// out again only when the experiment was edited (Experiment.Edits(), model/program_state.h) since
// it was last worked out, so that an event that changes nothing costs the same on any
// experiment. Saving, opening and a new experiment set it (MarkDocumentUnchanged).
bool ExperimentChangedMark();
// The lists as they are now count as saved.
void MarkDocumentUnchanged(int kind);
// The document as the user made it, as DocumentChanged compares it with the saved one: the
// document text of the lists less what the analysis, the drawing and the animation rewrite in
// the parts; empty for an empty document.
Text UserContent(int kind);
// Gives up the drawing's changes: the board's lists and counters go back to what was last saved
// or opened (empty when nothing was), as a document read from that file would set them.
void RestoreSavedDrawing();
// Before a command drops the experiment or the drawing: when it changed, asks whether to save
// it first. 是 shows the save dialog, 否 drops the changes, 取消 keeps everything. True when the
// command may go on: nothing changed, 否, or the document was saved.
bool SaveChangesFirst(int kind);

// The document named on the command line: a path whose last three characters are exactly "aie"
// opens an experiment (analysed, then the select tool), "aip" a hand drawing in the board
// window with RaiseBoardRequest set; any other argument is ignored.
void OpenCommandLineDocument(const FilePath& argument);

// Texts shown by the document commands.
inline constexpr const char* kExperimentFilter = "实验文件(*.aie)|*.aie|所有文件(*.*)|*.*";
inline constexpr const char* kHandDrawingFilter = "手绘电路图文件(*.aip)|*.aip|所有文件(*.*)|*.*";
inline constexpr const char* kExperimentChangedQuestion = "实验已修改，是否保存？";
inline constexpr const char* kHandDrawingChangedQuestion = "手绘电路图已修改，是否保存？";
