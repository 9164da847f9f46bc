#include "progress/GameHistory.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

GameHistory *TypingHistory = nullptr;

namespace {

const QString GameWord = QStringLiteral("game");
const QString SummaryWord = QStringLiteral("summary");
const QString NoMisses = QStringLiteral("-");
const QString LineEnd = QStringLiteral("\r\n");

// A summary counts far more games than a lifetime of play, and few enough
// that the counts of every line a file can hold add up in 64 bits.
constexpr qint64 MostGamesInASummary = qint64(1) << 40;

// The most letter keystrokes a game of that many seconds can count.
constexpr qint64 mostKeysIn(int seconds)
{
    return qint64(GameHistory::MostKeysASecond) * seconds;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a byte above 127 could be sign-extended where char is signed, and would
        // flip the upper bits of the sum as well.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QString withChecksum(const QString &content)
{
    // The sum is padded with zeros to 8 hex digits, the exact length checkedFields() asks for.
    return QStringLiteral("%1 *%2").arg(content).arg(crc32(content.toLatin1()), 8, 16, QLatin1Char('0'));
}

// The fields of a line whose checksum holds; empty with `why` set otherwise.
std::optional<QStringList> checkedFields(const QString &line, const QString &kind, std::initializer_list<int> counts,
                                         QString *why)
{
    const qsizetype mark = line.lastIndexOf(QStringLiteral(" *"));
    if (mark < 0) {
        *why = QStringLiteral("no checksum (cut short?)");
        return std::nullopt;
    }
    const QString content = line.left(mark);
    bool ok = false;
    const QString sum = line.mid(mark + 2);
    const quint32 expected = sum.toUInt(&ok, 16);
    if (!ok || sum.size() != 8 || crc32(content.toLatin1()) != expected) {
        *why = QStringLiteral("checksum does not match (damaged or cut short)");
        return std::nullopt;
    }
    const QStringList fields = content.split(QLatin1Char(' '));
    if (std::find(counts.begin(), counts.end(), fields.size()) == counts.end() || fields[0] != kind) {
        *why = QStringLiteral("not a %1 line").arg(kind);
        return std::nullopt;
    }
    return fields;
}

bool readCount(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= 0;
}

bool readGames(const QString &text, qint64 *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok && *value > 0 && *value <= MostGamesInASummary;
}

// Figures one game of the game's own length can have: keys no faster than
// any hand, no more right keys than keys, no more strings than right keys.
bool possibleGame(const TypingFigures &f)
{
    return f.seconds > 0 && f.seconds <= GameSeconds && f.letterKeys <= mostKeysIn(f.seconds)
        && f.rightKeys <= f.letterKeys && f.strings <= f.rightKeys;
}

// A best of a summary is one game's figures; only those it keeps are read.
bool possibleBests(const GameSummary &summary)
{
    const TypingFigures &fastest = summary.fastest;
    const TypingFigures &accurate = summary.mostAccurate;
    return fastest.seconds > 0 && fastest.seconds <= GameSeconds && fastest.rightKeys <= mostKeysIn(fastest.seconds)
        && accurate.rightKeys <= accurate.letterKeys && accurate.letterKeys <= mostKeysIn(GameSeconds);
}

std::optional<Difficulty> readDifficulty(const QString &text)
{
    for (const DifficultyRule &rule : DifficultyRules()) {
        if (rule.name == text)
            return rule.difficulty;
    }
    return std::nullopt;
}

QString nameOf(Difficulty difficulty)
{
    // The name becomes one field of a line split at spaces, so it must hold no space itself.
    // RuleOf() must find a rule, as its result is dereferenced unchecked.
    return RuleOf(difficulty)->name.toString();
}

// Letters each followed by its count: "e3T1"; "-" for none.
template<typename Count>
QString countsText(const std::array<Count, TypingFigures::LetterCount> &counts)
{
    QString text;
    for (int i = 0; i < TypingFigures::LetterCount; ++i) {
        if (counts[i] > 0)
            text += TypingFigures::LetterAt(i) + QString::number(counts[i]);
    }
    return text.isEmpty() ? NoMisses : text;
}

// A count of one item of a field, from `at` on; false for none or one above `most`.
bool readNumber(const QString &text, qsizetype *at, qint64 most, qint64 *value)
{
    qsizetype end = *at;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9' && end - *at < 19)
        ++end;
    bool ok = false;
    *value = text.mid(*at, end - *at).toLongLong(&ok);
    *at = end;
    return ok && *value >= 0 && *value <= most;
}

template<typename Count>
bool readCounts(const QString &text, std::array<Count, TypingFigures::LetterCount> *counts, qint64 most)
{
    if (text == NoMisses)
        return true;
    qsizetype at = 0;
    while (at < text.size()) {
        const int index = TypingFigures::LetterIndex(text[at++]);
        qint64 count = 0;
        if (index < 0 || (*counts)[index] > 0 || !readNumber(text, &at, most, &count) || count == 0)
            return false;
        (*counts)[index] = Count(count);
    }
    return !text.isEmpty();
}

bool readMisses(const QString &text, TypingFigures *figures)
{
    if (!readCounts(text, &figures->misses, mostKeysIn(GameSeconds)))
        return false;
    // Each miss is a letter keystroke that was not right.
    qint64 misses = 0;
    for (const int count : figures->misses)
        misses += count;
    return misses <= qint64(figures->letterKeys) - figures->rightKeys;
}

QString typedText(char16_t typed)
{
    if (TypingFigures::LetterIndex(QChar(typed)) >= 0)
        return QString(QChar(typed));
    return QStringLiteral("'%1").arg(uint(typed), 4, 16, QLatin1Char('0'));
}

QString standInText(int wanted, char16_t typed, qint64 count)
{
    return TypingFigures::LetterAt(wanted) + typedText(typed) + QString::number(count);
}

// Reads "er2e'00fc1" item by item, each handed to `take`, which refuses a
// repeated or impossible one.
template<typename Take>
bool readStandIns(const QString &text, qint64 most, Take take)
{
    if (text == NoMisses)
        return true;
    qsizetype at = 0;
    while (at < text.size()) {
        const int wanted = TypingFigures::LetterIndex(text[at++]);
        if (wanted < 0 || at >= text.size())
            return false;
        char16_t typed = 0;
        if (text[at] == u'\'') {
            bool ok = false;
            const QString hex = text.mid(at + 1, 4);
            typed = char16_t(hex.toUShort(&ok, 16));
            if (!ok || hex.size() != 4)
                return false;
            at += 5;
        } else if (TypingFigures::LetterIndex(text[at]) >= 0) {
            typed = text[at++].unicode();
        } else {
            return false;
        }
        qint64 count = 0;
        if (!readNumber(text, &at, most, &count) || count == 0 || !take(wanted, typed, count))
            return false;
    }
    return !text.isEmpty();
}

template<typename Count>
QString paceText(const std::array<Count, TypingFigures::LetterCount> &milliseconds,
                 const std::array<Count, TypingFigures::LetterCount> &timed)
{
    QString text;
    for (int i = 0; i < TypingFigures::LetterCount; ++i) {
        if (timed[i] > 0)
            text += TypingFigures::LetterAt(i) + QString::number(milliseconds[i]) + u'/' + QString::number(timed[i]);
    }
    return text.isEmpty() ? NoMisses : text;
}

template<typename Count>
bool readPace(const QString &text, std::array<Count, TypingFigures::LetterCount> *milliseconds,
              std::array<Count, TypingFigures::LetterCount> *timed, qint64 mostMilliseconds, qint64 mostTimed)
{
    if (text == NoMisses)
        return true;
    qsizetype at = 0;
    while (at < text.size()) {
        const int index = TypingFigures::LetterIndex(text[at++]);
        qint64 spent = 0;
        qint64 count = 0;
        if (index < 0 || (*timed)[index] > 0 || !readNumber(text, &at, mostMilliseconds, &spent)
            || at >= text.size() || text[at++] != u'/' || !readNumber(text, &at, mostTimed, &count) || count == 0)
            return false;
        (*milliseconds)[index] = Count(spent);
        (*timed)[index] = Count(count);
    }
    return !text.isEmpty();
}

bool hasKeyFigures(const TypingFigures &f)
{
    const auto any = [](const std::array<int, TypingFigures::LetterCount> &counts) {
        return std::any_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
    };
    return any(f.aimed) || any(f.paced) || !f.typedInstead.empty();
}

// The letters' figures of one game: no more aimed at than keys, no more
// stand-ins than misses, no more timed than right keys, and no more time
// between right letters than the game lasted.
bool readKeyFigures(const QStringList &fields, TypingFigures *f)
{
    const qint64 keys = f->letterKeys;
    if (!readCounts(fields[9], &f->aimed, keys))
        return false;
    std::array<qint64, TypingFigures::LetterCount> standIns{};
    const bool standInsRead = readStandIns(fields[10], keys, [&](int wanted, char16_t typed, qint64 count) {
        for (const TypingFigures::StandIn &known : f->typedInstead) {
            if (known.wanted == wanted && known.typed == typed)
                return false;
        }
        standIns[wanted] += count;
        f->typedInstead.push_back({wanted, typed, int(count)});
        return standIns[wanted] <= f->misses[wanted]
            && f->typedInstead.size() <= std::size_t(TypingFigures::MostStandIns);
    });
    const qint64 mostMilliseconds = (qint64(f->seconds) + 2) * 1000;
    if (!standInsRead || !readPace(fields[11], &f->paceMilliseconds, &f->paced, mostMilliseconds, f->rightKeys))
        return false;
    qint64 aimed = 0, timed = 0, spent = 0;
    for (int i = 0; i < TypingFigures::LetterCount; ++i) {
        aimed += f->aimed[i];
        timed += f->paced[i];
        spent += f->paceMilliseconds[i];
    }
    return aimed <= keys && timed <= f->rightKeys && spent <= mostMilliseconds;
}

bool readKeyTotals(const QStringList &fields, qint64 games, KeyTotals *keys)
{
    // Each figure of a letter is at most every key of every game folded in.
    const qint64 most = games * mostKeysIn(GameSeconds);
    const qint64 mostMilliseconds = games * (GameSeconds + 2) * 1000;
    return readCounts(fields[7], &keys->aimed, most) && readCounts(fields[8], &keys->misses, most)
        && readStandIns(fields[9], most,
                        [&](int wanted, char16_t typed, qint64 count) {
                            return keys->typedInstead.emplace(std::pair{wanted, typed}, count).second
                                && keys->typedInstead.size() <= std::size_t(KeyTotals::MostStandIns);
                        })
        && readPace(fields[10], &keys->paceMilliseconds, &keys->paced, mostMilliseconds, most);
}

// 300 right keys in 60 seconds against 280 in 50 compares 300 * 50 = 15000 with 280 * 60 = 16800,
// so the first is not faster. A tie gives false, which lets the best already held stand.
bool faster(const TypingFigures &a, const TypingFigures &b)
{
    // Compared as whole numbers: right letters a second, cross-multiplied.
    return qint64(a.rightKeys) * b.seconds > qint64(b.rightKeys) * a.seconds;
}

bool moreAccurate(const TypingFigures &a, const TypingFigures &b)
{
    // Figures without letter keystrokes lose to everything, and any others beat them. This must
    // come before the products, where a zero count would make both sides 0.
    if (a.letterKeys == 0)
        return false;
    if (b.letterKeys == 0)
        return true;
    return qint64(a.rightKeys) * b.letterKeys > qint64(b.rightKeys) * a.letterKeys;
}

// Counts a game into the summary; figures without seconds or without letter
// keystrokes only stand for one of the two bests.
void fold(GameSummary &summary, const TypingFigures &figures)
{
    // Zero seconds in the summary mean that no fastest game is held yet. Each best keeps just the
    // two figures it is compared by, so the fastest and the most accurate may come from different
    // games.
    if (figures.seconds > 0 && (summary.fastest.seconds == 0 || faster(figures, summary.fastest)))
        summary.fastest = {.seconds = figures.seconds, .rightKeys = figures.rightKeys};
    if (moreAccurate(figures, summary.mostAccurate))
        summary.mostAccurate = {.letterKeys = figures.letterKeys, .rightKeys = figures.rightKeys};
    ++summary.games;
}

// Throws the errno value as an int, which append() turns into a GameError. Bytes written before a
// failure stay in the file.
void writeAll(int file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered, so the loop goes on from where it stopped;
        // one interrupted by a signal is simply tried again.
        const ssize_t written = ::write(file, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw errno;
        done += written;
    }
}

} // namespace

namespace GameHistoryFormat {

QString LineOf(const GameRecord &record)
{
    const TypingFigures &f = record.figures;
    QString content = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                          .arg(GameWord)
                          .arg(record.endedAt)
                          .arg(nameOf(record.difficulty))
                          .arg(record.capitals ? 1 : 0)
                          .arg(f.seconds)
                          .arg(f.letterKeys)
                          .arg(f.rightKeys)
                          .arg(f.strings)
                          .arg(countsText(f.misses));
    if (record.practice || hasKeyFigures(f)) {
        QString standIns;
        for (const TypingFigures::StandIn &standIn : f.typedInstead)
            standIns += standInText(standIn.wanted, standIn.typed, standIn.count);
        content += QStringLiteral(" %1 %2 %3 %4")
                       .arg(countsText(f.aimed), standIns.isEmpty() ? NoMisses : standIns,
                            paceText(f.paceMilliseconds, f.paced))
                       .arg(record.practice ? 1 : 0);
    }
    return withChecksum(content);
}

QString LineOf(const GameSummary &summary)
{
    QString content = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(SummaryWord, nameOf(summary.difficulty))
                          .arg(summary.games)
                          .arg(summary.fastest.rightKeys)
                          .arg(summary.fastest.seconds)
                          .arg(summary.mostAccurate.rightKeys)
                          .arg(summary.mostAccurate.letterKeys);
    const KeyTotals &keys = summary.keys;
    if (!keys.empty() || !keys.typedInstead.empty()) {
        QString standIns;
        for (const auto &[key, count] : keys.typedInstead)
            standIns += standInText(key.first, key.second, count);
        content += QStringLiteral(" %1 %2 %3 %4")
                       .arg(countsText(keys.aimed), countsText(keys.misses), standIns.isEmpty() ? NoMisses : standIns,
                            paceText(keys.paceMilliseconds, keys.paced));
    }
    return withChecksum(content);
}

std::optional<GameRecord> ReadGame(const QString &line, QString *why)
{
    const std::optional<QStringList> fields = checkedFields(line, GameWord, {9, 13}, why);
    if (!fields)
        return std::nullopt;
    GameRecord record;
    TypingFigures &f = record.figures;
    bool ok = false;
    record.endedAt = (*fields)[1].toLongLong(&ok);
    const std::optional<Difficulty> difficulty = readDifficulty((*fields)[2]);
    const QString &capitals = (*fields)[3];
    if (!ok || !difficulty || (capitals != u"0" && capitals != u"1") || !readCount((*fields)[4], &f.seconds)
        || !readCount((*fields)[5], &f.letterKeys) || !readCount((*fields)[6], &f.rightKeys)
        || !readCount((*fields)[7], &f.strings) || !possibleGame(f) || !readMisses((*fields)[8], &f)
        || (fields->size() == 13
            && (!readKeyFigures(*fields, &f) || ((*fields)[12] != u"0" && (*fields)[12] != u"1")))) {
        *why = QStringLiteral("a figure out of its range");
        return std::nullopt;
    }
    record.difficulty = *difficulty;
    record.capitals = capitals == u"1";
    record.practice = fields->size() == 13 && (*fields)[12] == u"1";
    return record;
}

std::optional<GameSummary> ReadSummary(const QString &line, QString *why)
{
    const std::optional<QStringList> fields = checkedFields(line, SummaryWord, {7, 11}, why);
    if (!fields)
        return std::nullopt;
    GameSummary summary;
    const std::optional<Difficulty> difficulty = readDifficulty((*fields)[1]);
    if (!difficulty || !readGames((*fields)[2], &summary.games) || !readCount((*fields)[3], &summary.fastest.rightKeys)
        || !readCount((*fields)[4], &summary.fastest.seconds) || !readCount((*fields)[5], &summary.mostAccurate.rightKeys)
        || !readCount((*fields)[6], &summary.mostAccurate.letterKeys) || !possibleBests(summary)
        || (fields->size() == 11 && !readKeyTotals(*fields, summary.games, &summary.keys))) {
        *why = QStringLiteral("a figure out of its range");
        return std::nullopt;
    }
    summary.difficulty = *difficulty;
    return summary;
}

} // namespace GameHistoryFormat

GameHistory::GameHistory(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
{
}

const std::vector<GameRecord> &GameHistory::games()
{
    load();
    return m_games;
}

const std::vector<GameSummary> &GameHistory::summaries()
{
    load();
    return m_summaries;
}

Bests GameHistory::BestsOf(Difficulty difficulty)
{
    load();
    GameSummary all{.difficulty = difficulty};
    qint64 games = 0;
    for (const GameSummary &summary : m_summaries) {
        if (summary.difficulty != difficulty)
            continue;
        fold(all, summary.fastest);
        fold(all, summary.mostAccurate);
        games += summary.games;
    }
    for (const GameRecord &record : m_games) {
        if (record.difficulty == difficulty) {
            fold(all, record.figures);
            ++games;
        }
    }
    Bests bests{.games = games};
    if (games > 0) {
        bests.charactersPerMinute = all.fastest.charactersPerMinute();
        bests.accuracy = all.mostAccurate.accuracy();
    }
    return bests;
}

void GameHistory::Record(const GameRecord &record)
{
    // Must come before the append: a first load after it would read the new game from the file and
    // hold it twice.
    load();
    // Added before the write, so the game counts for this session even if the disk refuses it.
    m_games.push_back(record);
    // Whatever shows the history follows once the game is on the disk, or
    // once it is known that it cannot be.
    try {
        append(GameHistoryFormat::LineOf(record));
    } catch (const GameError &) {
        emit recorded();
        throw;
    }
    if (int(m_games.size()) > MostGames)
        compact();
    emit recorded();
}

QString GameHistory::unreadable()
{
    load();
    return m_unreadable;
}

void GameHistory::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A rewrite cut short by a crash leaves its temporary file beside the history.
    CodePageTextFile::RemoveLeftovers(m_fileName);
    // No file yet, or a link to one not made yet: the first game makes it.
    if (!QFileInfo::exists(m_fileName))
        return;
    QByteArray bytes;
    try {
        QFile file;
        CodePageTextFile::OpenRegularFile(file, m_fileName, QIODevice::ReadOnly);
        bytes = file.read(MostBytes + 1);
        if (file.error() != QFileDevice::NoError)
            throw GameError(ErrorKind::File, QStringLiteral("Cannot read %1: %2").arg(m_fileName, file.errorString()),
                            FileWhereabouts(m_fileName));
        if (bytes.size() > MostBytes)
            throw GameError(ErrorKind::File,
                            QStringLiteral("Cannot read %1: it is larger than %2 MiB, more than the game writes")
                                .arg(m_fileName)
                                .arg(MostBytes / (1024 * 1024)),
                            FileWhereabouts(m_fileName));
    } catch (const GameError &error) {
        m_unreadable = error.message();
        qWarning().noquote() << m_fileName << "cannot be read, the games played before are not shown:"
                             << error.message();
        return;
    }
    readLines(bytes);
}

// Read as bytes, line by line: no byte a crash or a damage left (a NUL, a
// Ctrl-Z) hides the lines after it. Lines are numbered by their LFs; a CR
// ends a line as well, so a line cut short after its CR reads whole.
void GameHistory::readLines(const QByteArray &bytes)
{
    qsizetype start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        for (const QByteArray &part : bytes.sliced(start, end - start).split('\r')) {
            if (part.isEmpty())
                continue;
            const QString line = QString::fromLatin1(part);
            QString why;
            if (line.startsWith(SummaryWord)) {
                if (const std::optional<GameSummary> summary = GameHistoryFormat::ReadSummary(line, &why)) {
                    m_summaries.push_back(*summary);
                    continue;
                }
            } else if (const std::optional<GameRecord> game = GameHistoryFormat::ReadGame(line, &why)) {
                m_games.push_back(*game);
                // A file that kept growing is kept in memory as it would be
                // kept short: every game counted, the newest as they were.
                if (m_games.size() >= std::size_t(2 * MostGames))
                    foldOldGames(MostGames);
                continue;
            }
            qWarning().noquote() << QStringLiteral("%1, line %2 skipped: %3").arg(m_fileName).arg(number).arg(why);
        }
        start = end + 1;
    }
}

void GameHistory::append(const QString &line)
{
    QFile file;
    CodePageTextFile::OpenRegularFile(file, m_fileName, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
    const int handle = file.handle();
    try {
        struct stat status{};
        if (::fstat(handle, &status) != 0)
            throw errno;
        QByteArray bytes = (line + LineEnd).toLatin1();
        // A line cut short by a crash is ended first, so this one stands on
        // its own: after a lone CR only its LF is missing.
        char last = '\n';
        if (status.st_size > 0 && ::pread(handle, &last, 1, status.st_size - 1) != 1)
            throw errno;
        if (last == '\r')
            bytes.prepend('\n');
        else if (last != '\n')
            bytes.prepend(LineEnd.toLatin1());
        writeAll(handle, bytes);
        if (::fsync(handle) != 0)
            throw errno;
        // A new file's name must last through a power cut, too.
        if (status.st_size == 0) {
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
    } catch (int code) {
        throw GameError(ErrorKind::File,
                        QStringLiteral("Cannot write %1: %2").arg(m_fileName, QString::fromLocal8Bit(std::strerror(code))),
                        FileWhereabouts(m_fileName));
    }
}

void GameHistory::foldOldGames(std::size_t kept)
{
    if (m_games.size() <= kept)
        return;
    const auto dropped = m_games.begin() + (m_games.size() - kept);
    for (auto game = m_games.begin(); game != dropped; ++game) {
        auto summary = std::find_if(m_summaries.begin(), m_summaries.end(),
                                    [&](const GameSummary &s) { return s.difficulty == game->difficulty; });
        if (summary == m_summaries.end())
            summary = m_summaries.insert(m_summaries.end(), GameSummary{.difficulty = game->difficulty});
        fold(*summary, game->figures);
        summary->keys.add(game->figures);
    }
    for (GameSummary &summary : m_summaries)
        summary.keys.trim();
    m_games.erase(m_games.begin(), dropped);
}

void GameHistory::compact()
{
    // A file not read whole is never rewritten: the rewrite would drop what
    // could not be read.
    if (!m_unreadable.isEmpty())
        return;
    foldOldGames(KeptGames);
    QStringList lines;
    for (const GameSummary &summary : m_summaries)
        lines << GameHistoryFormat::LineOf(summary);
    for (const GameRecord &game : m_games)
        lines << GameHistoryFormat::LineOf(game);
    // Through a temporary file and a rename alone: the old file stays whole
    // until the new one is, and nothing is ever written over in place, where
    // a kill half-way would leave old games after the new summaries.
    try {
        CodePageTextFile::WriteLines(m_fileName, lines, CodePageTextFile::InPlace::Refused);
    } catch (const GameError &error) {
        qWarning().noquote() << m_fileName << "could not be kept short, it keeps growing:" << error.message();
    }
}
