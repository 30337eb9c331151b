#pragma once
// Presentation helpers shared by every window: the reading fonts, centring a window on
// the main screen, and fitting a picture into a canvas.
//
// Font sizes are the design's sizes and are applied as pixel sizes: one design point is
// one device-independent pixel, which is what the windows' fixed pixel geometry was laid
// out for (a 15-point caption fits a 15-pixel-high label). The family is always the
// name "San Serif", which the application maps to an installed sans-serif face.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QFont;
class QPainter;
class QPixmap;
class QWidget;

namespace Module1 {

void SetFontLabel(QWidget* control);          // "San Serif" 15
void SetFontText(QWidget* control);           // "San Serif" 15
void SetFontListBox(QWidget* control);        // "San Serif" 15
void SetFontBtn(QWidget* control);            // "San Serif" 15
void SetfontTextArea(QWidget* control);       // "San Serif" 15
void SetFontBtnSmall(QWidget* control);       // "San Serif" 14
void SetfontTextAreaSmall(QWidget* control);  // "San Serif" 14

// Moves the window to the centre of the main screen's available area (see CentredPosition).
void CentreForm(QWidget* window);

}  // namespace Module1

namespace ui {

// The family name every font routine sets.
QString SanSerifFamily();
// The installed faces that may render it, best first.
QStringList SanSerifFaces();
// Maps "San Serif" to the best installed sans-serif face (idempotent; the font routines
// call it themselves).
void InstallFontSubstitution();
// Sets a design size (see above) on a font.
void SetDesignSize(QFont& font, double size);
// The size a font was given with SetDesignSize.
double DesignSize(const QFont& font);

// Where CentreForm puts a window: half the spare width and height of the available
// area, each truncated toward zero (so an overflow gives a negative position); the
// area's own origin is not added.
QPoint CentredPosition(const QSize& available, const QSize& window);
// The main screen's available size, which CentreForm uses; tests may set it (an
// invalid size returns to the screen's own).
QSize MainScreenAvailableSize();
void SetMainScreenAvailableSizeForTesting(const QSize& size);

// Fitting a picture into a canvas: scale = min(canvas w ÷ picture w, canvas h ÷ picture h),
// not capped at 1; drawn size = picture size × scale, each rounded half away from zero.
// FitTopLeft puts it at 0, 0; FitCentred centres it, offsets truncated toward zero.
// An empty picture or canvas gives an empty rectangle (nothing is drawn).
QRect FitTopLeft(const QSize& canvas, const QSize& picture);
QRect FitCentred(const QSize& canvas, const QSize& picture);

enum class Fit { TopLeft, Centred };
// Draws the whole picture into the fitted rectangle (nothing for a null picture).
void DrawFitted(QPainter& painter, const QSize& canvas, const QPixmap& picture, Fit fit);

// What a window shows of a text from the knowledge base: control characters
// (line breaks and tabs aside) become spaces, and a text longer than `limit`
// characters is cut there with an ellipsis. No text can then make a window
// lay out without end; the full text stays where the engine keeps it.
inline constexpr int kMaxShownText = 2000;
inline constexpr int kMaxShownName = 200;  // names, in labels, fields, lists and buttons
QString ShownText(const QString& text, int limit = kMaxShownText);

// The largest content picture that is opened: a file of at most this many
// bytes declaring at most this many pixels a side.
inline constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 8192;

// Whether `bytes` are a JPEG file that is whole: its start marker, and its
// end-of-image marker at the end.
bool IsWholeJpeg(const QByteArray& bytes);

// Opens a JPEG or PNG file as a picture; a null picture when it cannot be
// read, is cut off, or declares a size beyond kMaxPictureSide.
QPixmap OpenPicture(const QString& path);

}  // namespace ui
