#pragma once

#include "text/WordList.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tevilo::bench {

// A reproducible text of `length` UTF-16 units: words of 1 to 12 letters
// (some accented, some astral) between runs of mixed white space.
inline QString makeText(qsizetype length, uint32_t seed = 12345)
{
    static const char16_t spaces[] = {u' ', u' ', u' ', u' ', u'\n', u'\t', 0x00A0, 0x3000, u'\r'};
    static const char16_t letters[] = u"etaoinshrdlucmfwypvbgkjqxzETAOINéüñ";
    QString out;
    out.reserve(length + 16);
    uint32_t x = seed;
    auto next = [&x] { x ^= x << 13; x ^= x >> 17; x ^= x << 5; return x; };
    while (out.size() < length) {
        const int len = 1 + int(next() % 12);
        for (int i = 0; i < len; ++i)
            out += QChar(letters[next() % (sizeof(letters) / sizeof(char16_t) - 1)]);
        if (next() % 97 == 0)
            out += QStringLiteral("\U0001F600");
        const int gap = 1 + (next() % 5 == 0 ? int(next() % 3) : 0);
        for (int i = 0; i < gap; ++i)
            out += QChar(spaces[next() % (sizeof(spaces) / sizeof(char16_t))]);
    }
    out.truncate(length);
    return out;
}

// The text the playback benchmarks read: 2,000 words of ten shapes, short
// and long, repeated.
inline QString playbackText()
{
    static const char* const samples[] = {"the", "reader", "shows", "one", "word", "at", "a", "time", "extraordinary", "focus"};
    QStringList words;
    for (int i = 0; i < 2000; ++i)
        words << QString::fromLatin1(samples[i % 10]);
    return words.join(QLatin1Char(' '));
}

// A reproducible Japanese text of `length` UTF-16 units, as a manual or a
// novel is written: paragraphs of a few sentences without spaces between
// words, each paragraph on its own line and some opened by an ideographic
// space, with numbers that vary and now and then a Latin word or command
// set off by spaces.
inline QString makeJapaneseText(qsizetype length, uint32_t seed = 2024)
{
    static const char16_t* const sentences[] = {
        u"私は日本語を話します。",
        u"Debian のインストールは簡単です。",
        u"このマニュアルでは、システムの設定方法について説明します。",
        u"インストーラーを起動すると、最初に言語とキーボードの配置を選ぶ画面が表示されます。",
        u"ネットワークに接続されていない場合でも、必要なパッケージはすべてディスクから読み込まれます。",
        u"作業を始める前に、大切なデータのバックアップを取っておくことをお勧めします。",
        u"ユーザー名とパスワードを入力してから、「次へ」ボタンを押してください。",
        u"問題が発生したときは、ログファイルを確認して原因を調べましょう。",
        u"学校のコンピューター室では、先生と生徒が同じサーバーを使って授業を進めています。",
        u"新しいバージョンでは、日本語の入力がより快適になりました。",
        u"詳しくは、公式のウェブサイトにある文書を読んでください。",
        u"ライブシステムは、ハードディスクに何も書き込まずに起動できます。",
        u"昨日の夜、友達と一緒に駅の近くのレストランで晩ご飯を食べました。",
        u"窓の外では、桜の花びらが静かに風に舞っていた。",
        u"彼女は毎朝六時に起きて、公園を三十分ほど散歩している。",
        u"このコマンドを実行すると、現在のディレクトリにあるファイルの一覧が表示されます。",
        u"設定を変更したあとは、サービスを再起動する必要があります。",
        u"わからないことがあれば、メーリングリストで気軽に質問してください。",
        u"古いパソコンでも、軽いデスクトップ環境を選べば快適に動きます。",
        u"『はじめての Linux』という本を読んで、ターミナルの使い方を覚えた。",
    };
    static const char16_t* const latin[] = {u" apt-get install ", u" sudo ", u" GNOME ", u" USB ", u" Wi-Fi "};
    QString out;
    out.reserve(length + 256);
    uint32_t x = seed;
    auto next = [&x] { x ^= x << 13; x ^= x >> 17; x ^= x << 5; return x; };
    while (out.size() < length) {
        if (next() % 3 == 0)
            out += QChar(0x3000);
        const int count = 2 + int(next() % 9);
        for (int i = 0; i < count; ++i) {
            if (next() % 7 == 0)
                out += QStringLiteral("第%1章の%2節では、").arg(1 + next() % 20).arg(1 + next() % 9);
            out += QString::fromUtf16(sentences[next() % (sizeof(sentences) / sizeof(sentences[0]))]);
            if (next() % 11 == 0) {
                out.chop(1);
                out += QString::fromUtf16(latin[next() % (sizeof(latin) / sizeof(latin[0]))]);
                out += QStringLiteral("を使います。");
            }
        }
        out += QLatin1Char('\n');
    }
    out.truncate(length);
    return out;
}

// The median time of `rounds` splits of `text` into words, in ms, and how
// many words the split gives.
struct SplitTiming
{
    double medianMs = 0;
    qsizetype words = 0;
};

inline SplitTiming timeSplits(const QString& text, int rounds)
{
    std::vector<double> ms;
    SplitTiming timing;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const WordList list = WordList::split(text);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        timing.words = list.size();
    }
    std::sort(ms.begin(), ms.end());
    timing.medianMs = ms[ms.size() / 2];
    return timing;
}

} // namespace tevilo::bench
