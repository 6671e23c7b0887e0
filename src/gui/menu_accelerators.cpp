#include "gui/menu_accelerators.h"

#include <QAction>
#include <QSet>

namespace rg4gui {

namespace {

// Index of the character after the first single "&", or -1.
qsizetype MarkedIndex(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return i + 1;
  }
  return -1;
}

}  // namespace

QChar AcceleratorOf(const QString& caption) {
  const qsizetype i = MarkedIndex(caption);
  return i < 0 ? QChar() : caption[i].toLower();
}

QString WithoutAccelerator(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      out += "&&";
      ++i;
    } else if (caption[i] != '&') {
      out += caption[i];
    }
  }
  return out;
}

QStringList UniqueAccelerators(const QStringList& captions) {
  QSet<QChar> used;
  QStringList out;
  for (const QString& caption : captions) {
    const QChar letter = AcceleratorOf(caption);
    if (letter.isNull()) {
      out << caption;
      continue;
    }
    // A caption with two marks keeps its first.
    const QString plain = WithoutAccelerator(caption);
    const qsizetype first = MarkedIndex(caption);
    const QString kept = caption.left(first) + WithoutAccelerator(caption.mid(first));
    if (!used.contains(letter)) {
      used.insert(letter);
      out << kept;
      continue;
    }
    QString moved = plain;
    for (qsizetype i = 0; i < plain.size(); ++i) {
      if (plain[i] == '&') {
        ++i;  // a literal "&&"
        continue;
      }
      const QChar c = plain[i].toLower();
      if (!plain[i].isLetterOrNumber() || used.contains(c)) continue;
      used.insert(c);
      moved = plain.left(i) + '&' + plain.mid(i);
      break;
    }
    out << moved;
  }
  return out;
}

void MakeAcceleratorsUnique(const QList<QAction*>& actions) {
  QList<QAction*> items;
  QStringList captions;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    items << a;
    captions << a->text();
  }
  const QStringList unique = UniqueAccelerators(captions);
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i]->text() != unique[i]) items[i]->setText(unique[i]);
}

}  // namespace rg4gui
