// The file a ReplaceFile puts in place, as a QIODevice, so that Qt's image,
// SVG and PDF writers save through the program's one safe replacement: the
// target is checked before anything is drawn, and nothing reaches it unless
// the whole file was written. The errno of the first write that failed is
// kept for ReplaceFile::Commit, so a full disk is named as such.
#pragma once

#include <QIODevice>

namespace nilara {

class ReplaceFile;

class ReplaceFileDevice : public QIODevice {
  public:
    // Opened for writing.
    explicit ReplaceFileDevice(ReplaceFile& file);

    // 0 while every write succeeded.
    int Error() const { return error_; }

    bool seek(qint64 pos) override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    ReplaceFile& file_;
    int error_ = 0;
};

}  // namespace nilara
