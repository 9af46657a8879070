// Times a click on the window's search button that lists 100,000 words against the search
// alone, to show that putting the words in the memo costs little next to finding them.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/generated_list.h"
#include "search/find_words.h"
#include "ui/Unit1.h"
#include "ui/radio_group.h"

namespace {

constexpr int kWords = 100000;
constexpr int kRuns = 7;
const std::string kTyped = "PROGRAMMER";

// Every entry is made from the typed word's letters, so every one is found.
void WriteList(const std::string& path) {
    std::mt19937 random(7);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kWords; ++i) {
        std::string word = kTyped;
        std::shuffle(word.begin(), word.end(), random);
        word.resize(3 + random() % 7);
        out << word << "\r\n";
    }
}

template <class Run>
double MedianSeconds(Run run) {
    std::vector<double> times;
    for (int i = 0; i <= kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        if (i > 0) times.push_back(timer.nsecsElapsed() / 1e9);  // the first run warms up
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

constexpr qsizetype kLongestPaste = 1 << 20;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir home;
    QDir::setCurrent(home.path());
    WriteList("Lib.ENG");

    TForm1 form;
    form.show();
    form.Edit1->setText(QString::fromStdString(kTyped));
    form.TrackBar1->setValue(100);
    form.RadioGroup1->setItemIndex(1);

    const double search = MedianSeconds([] { FindWords(1, kTyped, 100); });
    const double click = MedianSeconds([&] {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QApplication::processEvents();  // and paint it
    });
    // What the click would cost adding the words to the memo one line at a time.
    const auto words = FindWords(1, kTyped, 100);
    QElapsedTimer timer;
    timer.start();
    form.Memo1->clear();
    for (const auto& word : words) form.Memo1->appendPlainText(QString::fromStdString(word));
    QApplication::processEvents();
    const double appending = timer.nsecsElapsed() / 1e9;

    std::printf(
        "Window: a click listing %s words takes %.4f s, the search alone %.4f s (%.2f x); "
        "appending them line by line instead takes %.4f s.\n",
        qPrintable(form.Button1->text()), click, search, click / search, appending);

    // The longest word the edit box takes, pasted in, against an ordinary word, over a list of
    // a million entries; the letters are rare ones, so that few words are found either way.
    const std::string million = GeneratedListText(1000000);
    std::ofstream("Lib.ENG", std::ios::binary)
        .write(million.data(), std::streamsize(million.size()));
    const auto clickWith = [&](const QString& word) {
        form.Edit1->setText(word);
        return MedianSeconds([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
    };
    const double ordinary = clickWith("QZXJKV");
    // The edit box has no length limit; a 1 MiB word stands for the longest a user pastes.
    QString longest;
    while (longest.size() < kLongestPaste) longest += "QZXJKV";
    longest.truncate(kLongestPaste);
    const double pasted = clickWith(longest);
    std::printf(
        "Window: over 1,000,000 entries a click with a %lld-letter word takes %.4f s, with a "
        "6-letter word %.4f s (%.2f x).\n",
        static_cast<long long>(form.Edit1->text().size()), pasted, ordinary, pasted / ordinary);
    return 0;
}
