// TFUtama on screen: the banner, the open file's name, the three menu
// columns of links joined by arrows (the recent files below FILE's), and the
// link to the about window.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "views/MainForm.h"

class QLabel;
class QScrollArea;

namespace nilara::ui {

class LinkLabel;
class QtPrompts;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(TFUtama& logic, QtPrompts& prompts, std::vector<std::string> arguments);

    // Enabled entries and the file-name line from the logic.
    void Refresh();
    // The logic's UpdateMenuState, then Refresh.
    void UpdateMenuState();
    LinkLabel* Entry(MenuEntry entry) const { return entries_.at(entry); }
    // The recent files' links below the FILE column's entries, newest first.
    const std::vector<LinkLabel*>& RecentLinks() const { return recentLinks_; }
    QLabel* FileNameLabel() const { return fileName_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A spreadsheet or text file dropped on the window starts the import.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void FirstShow();
    // A link runs its menu entry ("Keluar" closes the window).
    void Connect(LinkLabel* link, MenuEntry entry);
    // A band of links below the three columns, `width` wide (0: as wide as
    // its row gives it): "ANALISIS LANJUT", "GRAFIK DAN EKSPOR" under it, then
    // "LAPORAN GURU" and "PAKET, KD DAN RASCH" side by side. With `lines` > 1
    // the heading and the links take that many lines.
    QWidget* LinkBand(const char* heading, const std::vector<MenuItem>& links, int width,
                      const QString& name, int lines = 1);
    // The recent files' links again when the list changed.
    void RefreshRecent();
    // Tab goes down each column, then along the bands, then to "Tentang Nilara".
    void ApplyTabOrder();
    // The heights of the file band and the footer for the window's height.
    void FitMenu();

    // The heights above and below the menu (the banner, 49, with its rule, 5).
    static constexpr int kBannerHeight = 54;
    static constexpr int kFileBandHeight = 65;
    static constexpr int kFooterHeight = 77;
    static constexpr int kMinFileBandHeight = 26;
    static constexpr int kMinFooterHeight = 34;
    static constexpr int kBandGap = 6;  // between two bands on one row

    TFUtama& logic_;
    QtPrompts& prompts_;
    std::vector<std::string> arguments_;
    std::map<MenuEntry, LinkLabel*> entries_;
    QLabel* fileName_;
    QScrollArea* menuArea_;
    QWidget* menu_;
    QWidget* fileBand_;
    QWidget* footer_;
    LinkLabel* about_;
    QWidget* arrows_[2];
    QWidget* columns_[3];
    bool shown_ = false;
    QWidget* recentBox_;
    std::vector<LinkLabel*> recentLinks_;
    std::vector<std::string> recentShown_;
};

// The yellow arrow between the menu columns, drawn at 105 x 70.
QPixmap ArrowPicture();

}  // namespace nilara::ui
