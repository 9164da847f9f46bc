/*
 * Keeps typing results as text lines, each closed by a checksum of its content, in a file that
 * grows by appending. The first query or Record() loads it and skips lines that fail their checks.
 * Record() adds the game to memory, then appends its line and syncs it to the disk. Once there are
 * more than MostGames, the oldest are folded into one summary per difficulty and the file is
 * rewritten. Bests are drawn from summaries and kept games together, so folding a game away does
 * not lose a best it set.
 */
#include "progress/GameHistory.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"

#include <QDebug>
#include <QFile>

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
std::optional<QStringList> checkedFields(const QString &line, const QString &kind, int count, QString *why)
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
    // Once the count holds, callers may index the fields without checking. Splitting keeps empty
    // parts, so a doubled space changes the count and the line is refused.
    if (fields.size() != count || fields[0] != kind) {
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

// Letters without misses are left out. Three misses of one letter and 12 of a later one give the
// first letter, 3, the second letter, 12, with nothing between; the digits end where the next
// letter begins.
QString missesText(const TypingFigures &figures)
{
    QString text;
    for (int i = 0; i < TypingFigures::LetterCount; ++i) {
        if (figures.misses[i] > 0)
            text += TypingFigures::LetterAt(i) + QString::number(figures.misses[i]);
    }
    return text.isEmpty() ? NoMisses : text;
}

bool readMisses(const QString &text, TypingFigures *figures)
{
    if (text == NoMisses)
        return true;
    qsizetype at = 0;
    while (at < text.size()) {
        const int index = TypingFigures::LetterIndex(text[at]);
        qsizetype end = ++at;
        while (end < text.size() && text[end].isDigit())
            ++end;
        int count = 0;
        // The index is tested before it is used to store the count. A zero is refused because
        // missesText() never writes one, and a letter without digits fails in readCount().
        if (index < 0 || !readCount(text.mid(at, end - at), &count) || count == 0)
            return false;
        figures->misses[index] = count;
        at = end;
    }
    // An empty field is no valid way to say "no misses"; that is written as NoMisses.
    return !text.isEmpty();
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

// ReadGame() takes these nine fields by position, so a change of order or number here must be made
// there too.
QString LineOf(const GameRecord &record)
{
    const TypingFigures &f = record.figures;
    return withChecksum(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(GameWord)
                            .arg(record.endedAt)
                            .arg(nameOf(record.difficulty))
                            .arg(record.capitals ? 1 : 0)
                            .arg(f.seconds)
                            .arg(f.letterKeys)
                            .arg(f.rightKeys)
                            .arg(f.strings)
                            .arg(missesText(f)));
}

// Here the right keys come before the seconds, and before the letter keys, the reverse of a game's
// line. ReadSummary() relies on this order.
QString LineOf(const GameSummary &summary)
{
    return withChecksum(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                            .arg(SummaryWord, nameOf(summary.difficulty))
                            .arg(summary.games)
                            .arg(summary.fastest.rightKeys)
                            .arg(summary.fastest.seconds)
                            .arg(summary.mostAccurate.rightKeys)
                            .arg(summary.mostAccurate.letterKeys));
}

std::optional<GameRecord> ReadGame(const QString &line, QString *why)
{
    const std::optional<QStringList> fields = checkedFields(line, GameWord, 9, why);
    if (!fields)
        return std::nullopt;
    GameRecord record;
    TypingFigures &f = record.figures;
    bool ok = false;
    record.endedAt = (*fields)[1].toLongLong(&ok);
    const std::optional<Difficulty> difficulty = readDifficulty((*fields)[2]);
    const QString &capitals = (*fields)[3];
    // The difficulty is tested here before it is dereferenced below. Right keys are counted among
    // the letter keys, so 51 right of 50 typed is refused, and zero seconds would leave a speed
    // without a divisor.
    if (!ok || !difficulty || (capitals != u"0" && capitals != u"1") || !readCount((*fields)[4], &f.seconds)
        || !readCount((*fields)[5], &f.letterKeys) || !readCount((*fields)[6], &f.rightKeys)
        || !readCount((*fields)[7], &f.strings) || !readMisses((*fields)[8], &f) || f.seconds == 0
        || f.rightKeys > f.letterKeys) {
        *why = QStringLiteral("a figure out of its range");
        return std::nullopt;
    }
    record.difficulty = *difficulty;
    record.capitals = capitals == u"1";
    return record;
}

std::optional<GameSummary> ReadSummary(const QString &line, QString *why)
{
    const std::optional<QStringList> fields = checkedFields(line, SummaryWord, 7, why);
    if (!fields)
        return std::nullopt;
    GameSummary summary;
    const std::optional<Difficulty> difficulty = readDifficulty((*fields)[1]);
    // Zero letter keys are accepted, with zero right ones: a difficulty whose games had no letter
    // keystrokes has no most accurate game. Zero games or zero seconds are refused.
    if (!difficulty || !readCount((*fields)[2], &summary.games) || !readCount((*fields)[3], &summary.fastest.rightKeys)
        || !readCount((*fields)[4], &summary.fastest.seconds) || !readCount((*fields)[5], &summary.mostAccurate.rightKeys)
        || !readCount((*fields)[6], &summary.mostAccurate.letterKeys) || summary.games == 0
        || summary.fastest.seconds == 0 || summary.mostAccurate.rightKeys > summary.mostAccurate.letterKeys) {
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
    // Counted apart from all.games, which goes up with each fold: a summary of 40 games is folded
    // twice, once for each best, yet must add 40.
    int games = 0;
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
    // With no games of this difficulty the two bests keep the defaults of Bests.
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

void GameHistory::load()
{
    if (m_loaded)
        return;
    // Set before reading, so a file that is missing or cannot be opened is not tried again at each
    // query.
    m_loaded = true;
    // A rewrite cut short by a crash leaves its temporary file beside the history.
    CodePageTextFile::RemoveLeftovers(m_fileName);
    QFile file(m_fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << m_fileName << "cannot be read, the history starts empty:" << file.errorString();
        return;
    }
    // Read as bytes, line by line: no byte a crash or a damage left (a NUL,
    // a Ctrl-Z) hides the lines after it. A file grown past any size the
    // game writes is read from its end, where the newest games are.
    const qint64 skipped = std::max<qint64>(0, file.size() - MostBytes);
    file.seek(skipped);
    QList<QByteArray> lines = file.readAll().split('\n');
    // The cut may fall in the middle of a line, so the first piece is dropped as a likely
    // fragment.
    if (skipped > 0 && !lines.isEmpty())
        lines.removeFirst();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray bytes = lines[i];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // The line end that closes the file leaves an empty last piece, which is not damage and
        // earns no warning.
        if (bytes.isEmpty())
            continue;
        const QString line = QString::fromLatin1(bytes);
        QString why;
        if (line.startsWith(SummaryWord)) {
            if (const std::optional<GameSummary> summary = GameHistoryFormat::ReadSummary(line, &why)) {
                m_summaries.push_back(*summary);
                continue;
            }
        } else if (const std::optional<GameRecord> game = GameHistoryFormat::ReadGame(line, &why)) {
            m_games.push_back(*game);
            continue;
        }
        qWarning().noquote() << QStringLiteral("%1, line %2 skipped: %3").arg(m_fileName).arg(i + 1).arg(why);
    }
}

void GameHistory::append(const QString &line)
{
    const QByteArray path = QFile::encodeName(m_fileName);
    // Reading is needed as well, to look at the last byte; O_APPEND puts each write at the end of
    // the file. A new file is open to its owner alone.
    const int file = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        throw GameError(ErrorKind::File, QString::fromLocal8Bit(std::strerror(errno)), FileWhereabouts(m_fileName));
    // Failures inside travel as the errno value itself, so closing the file in the handler cannot
    // overwrite the code before it is reported.
    try {
        struct stat status{};
        if (::fstat(file, &status) != 0)
            throw errno;
        QByteArray bytes = (line + LineEnd).toLatin1();
        // A line cut short by a crash is ended first, so this one stands on its own.
        char last = '\n';
        // An empty file skips the read and keeps the preset '\n', so its first line gets no blank
        // line before it.
        if (status.st_size > 0 && ::pread(file, &last, 1, status.st_size - 1) != 1)
            throw errno;
        if (last != '\n')
            bytes.prepend(LineEnd.toLatin1());
        writeAll(file, bytes);
        if (::fsync(file) != 0)
            throw errno;
        ::close(file);
        // A new file's name must last through a power cut, too.
        if (status.st_size == 0) {
            // The folder synced is the working directory, which holds the entry of a history named
            // without a path. Failing here is ignored, as the line itself is already synced.
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
    } catch (int code) {
        ::close(file);
        throw GameError(ErrorKind::File, QString::fromLocal8Bit(std::strerror(code)), FileWhereabouts(m_fileName));
    }
}

void GameHistory::compact()
{
    // The oldest games stand at the front. If KeptGames were 3, a sixth game that set this off
    // would leave the first 6 - 3 = 3 to be folded. KeptGames must not exceed the number of games,
    // or the iterator would fall before the beginning.
    const auto dropped = m_games.begin() + (m_games.size() - KeptGames);
    for (auto game = m_games.begin(); game != dropped; ++game) {
        auto summary = std::find_if(m_summaries.begin(), m_summaries.end(),
                                    [&](const GameSummary &s) { return s.difficulty == game->difficulty; });
        // The first dropped game of a difficulty opens its summary, and later ones find it, so
        // games of one difficulty gather in one place.
        if (summary == m_summaries.end())
            summary = m_summaries.insert(m_summaries.end(), GameSummary{.difficulty = game->difficulty});
        fold(*summary, game->figures);
    }
    m_games.erase(m_games.begin(), dropped);
    QStringList lines;
    for (const GameSummary &summary : m_summaries)
        lines << GameHistoryFormat::LineOf(summary);
    for (const GameRecord &game : m_games)
        lines << GameHistoryFormat::LineOf(game);
    // Through a temporary file and a rename: the old file stays whole until
    // the new one is.
    try {
        CodePageTextFile::WriteLines(m_fileName, lines);
    } catch (const GameError &error) {
        // Not passed on to the caller, whose game is already stored. The old file still holds the
        // games folded here as single lines, and later games are appended to it.
        qWarning().noquote() << m_fileName << "could not be kept short:" << error.message();
    }
}
