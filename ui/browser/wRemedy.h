#pragma once
// wRemedy: the remedy browser's list. Every remedy of the knowledge base by name, beside a
// scenic picture chosen at random; Select (or a double-click) opens the selected remedy's
// monograph (RemMM) while this window waits hidden, and shows it again afterwards.
//
// The list keeps three cells per row, all text: 0 the remedy number, 1 its image name and
// 2 its name. Only the name is shown; the other two travel in the row's item data, so the
// number that reaches RemMM is the row's own, whatever its position.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>

// The remedy list box: one row selectable at a time. Typing jumps to the first row whose
// name begins with what was typed (letters typed in quick succession make one prefix);
// the same letter typed again moves on to the next name with that letter. The row marked
// is always the row selected: taking the keyboard focus marks none.
class RemedyListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit RemedyListBox(QWidget* parent);
  void keyboardSearch(const QString& search) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  QString m_typed;
  QElapsedTimer m_lastKey;
};

class wRemedy : public ui::Window {
  Q_OBJECT
 public:
  RemedyListBox* Listbox1 = nullptr;
  ui::Canvas* Canvas1 = nullptr;
  ui::BevelButton* BevelButton1 = nullptr;  // Previous
  ui::BevelButton* BevelButton3 = nullptr;  // Quit
  ui::Label* Label1 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::BevelButton* BevelButton2 = nullptr;  // Select

  QPixmap oPicture;       // the scenic picture
  int PictureNumber = 0;  // the N of "nicepic" N ".jpg" drawn when the window opened

  static constexpr int kPictures = 29;  // scenic pictures are numbered 1 to 29
  // A whole number from 1 to kPictures from a newly made generator.
  static int DrawPictureNumber();

  // The text of a list cell (columns 0 to 2, see above); empty outside the list.
  QString Cell(int row, int column) const;

 protected:
  void CreateControls() override;
  void Open() override;

 private:
  void OpenSelected(bool redrawSelect);
};
