#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

// The bank source folder the teachers' tests build from.
inline const QString kBankSourceFixture =
    QStringLiteral(QV_SOURCE_DIR "/tests/login/fixtures/bank_source");

// A fresh copy of the fixture folder, to break one thing in.
class SourceCopy {
  public:
    SourceCopy() {
        QDirIterator it(kBankSourceFixture, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = path(from.mid(kBankSourceFixture.size() + 1));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }
    QString path(const QString& relative = QString()) const {
        return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
    }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace qv::test
