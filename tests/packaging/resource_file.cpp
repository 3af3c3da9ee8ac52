// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#include "tests/packaging/resource_file.h"

#include <QtEndian>

namespace {

// Decodes compiled resource files and the version records inside them from byte arrays, with
// bounds checks on the reads. A small cursor does the little-endian reading and keeps a position
// and an end; its reads report failure through their return value, which the parsers pass up. The
// file reader steps from entry to entry by the sizes in each header, while the version reader
// calls itself for nested blocks. Both align positions relative to the start of the entry or
// block. The cursor refers to the caller's bytes without owning them, so they must outlive it.
class Cursor {
public:
    Cursor(const QByteArray &bytes, qsizetype pos, qsizetype end)
        : bytes_(bytes), pos_(pos), end_(end) {}

    [[nodiscard]] bool has(qsizetype n) const { return pos_ >= 0 && pos_ + n <= end_; }
    [[nodiscard]] qsizetype pos() const { return pos_; }
    void seek(qsizetype pos) { pos_ = pos; }
    // Rounds the distance from base up to a multiple of four: with base 0, position 38 becomes 40
    // and 40 stays.
    void alignTo4(qsizetype base) { pos_ = base + (pos_ - base + 3) / 4 * 4; }

    // A little-endian number of type T (quint16 or quint32).
    template <typename T> bool read(T &out) {
        if (!has(sizeof(T))) {
            return false;
        }
        out = qFromLittleEndian<T>(bytes_.constData() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool word(quint16 &out) { return read(out); }
    bool dword(quint32 &out) { return read(out); }
    // A NUL-terminated UTF-16 string.
    bool string(QString &out) {
        out.clear();
        // Running out of bytes before the terminator ends the loop and counts as failure, with the
        // units read so far left in out.
        for (quint16 unit = 0; word(unit);) {
            if (unit == 0) {
                return true;
            }
            out.append(QChar(unit));
        }
        return false;
    }
    // A resource type or name: 0xFFFF then a number, or a string (kept as -1).
    bool ordinal(int &out) {
        quint16 first = 0;
        if (!word(first)) {
            return false;
        }
        if (first == 0xFFFF) {
            quint16 number = 0;
            const bool ok = word(number);
            out = number;
            return ok;
        }
        // The word just read was the first character of a name, or its terminator, so step back
        // and let string() consume the whole name.
        pos_ -= 2;
        QString name;
        out = -1;
        return string(name);
    }

private:
    const QByteArray &bytes_;
    qsizetype pos_;
    qsizetype end_;
};

// Reads the block at start and everything nested in it, and sets end to where the block stops so
// that the caller can find the next one. A length under 6 could not cover the three header words;
// refusing it also makes sure that each child moves the loop forward.
bool readNode(const QByteArray &data, qsizetype start, VersionNode &node, qsizetype &end) {
    Cursor in(data, start, data.size());
    quint16 length = 0;
    quint16 valueLength = 0;
    quint16 type = 0;
    if (!in.word(length) || !in.word(valueLength) || !in.word(type) || length < 6 ||
        start + length > data.size()) {
        return false;
    }
    end = start + length;
    Cursor body(data, in.pos(), end);
    if (!body.string(node.key)) {
        return false;
    }
    // The root's key takes 32 bytes with its terminator, so after the 6-byte header it ends at 38
    // and the value starts at 40.
    body.alignTo4(start);
    node.isText = type == 1;
    if (node.isText && valueLength > 0) {
        const qsizetype valueStart = body.pos();
        if (!body.string(node.text)) {
            return false;
        }
        // A text's length counts UTF-16 units, not bytes: 5 units move the position by 10. Going
        // by the stated length also skips anything after the first terminator.
        body.seek(valueStart + qsizetype{2} * valueLength);
    } else if (valueLength > 0) {
        if (!body.has(valueLength)) {
            return false;
        }
        node.value = data.mid(body.pos(), valueLength);
        body.seek(body.pos() + valueLength);
    }
    body.alignTo4(start);
    while (body.pos() < end) {
        VersionNode child;
        qsizetype childEnd = 0;
        if (!readNode(data, body.pos(), child, childEnd)) {
            return false;
        }
        node.children << child;
        body.seek(childEnd);
        body.alignTo4(start);
    }
    return true;
}

} // namespace

// Looks at direct children only and compares keys case-sensitively. The result points into this
// node's list, so the node must outlive it.
const VersionNode *VersionNode::child(const QString &childKey) const {
    for (const VersionNode &c : children) {
        if (c.key == childKey) {
            return &c;
        }
    }
    return nullptr;
}

bool readResourceFile(const QByteArray &file, QList<Resource> &resources) {
    resources.clear();
    qsizetype pos = 0;
    while (pos < file.size()) {
        Cursor in(file, pos, file.size());
        quint32 dataSize = 0;
        quint32 headerSize = 0;
        Resource resource;
        quint32 dataVersion = 0;
        quint16 memoryFlags = 0;
        quint16 language = 0;
        if (!in.dword(dataSize) || !in.dword(headerSize) || !in.ordinal(resource.type) ||
            !in.ordinal(resource.id)) {
            return false;
        }
        in.alignTo4(pos);
        // Starting the sum from a 64-bit value keeps two large 32-bit sizes from wrapping round to
        // a small total that would pass.
        if (!in.dword(dataVersion) || !in.word(memoryFlags) || !in.word(language) ||
            qint64(pos) + headerSize + dataSize > file.size()) {
            return false;
        }
        resource.language = language;
        resource.data = file.mid(pos + headerSize, dataSize);
        // The file starts with an empty entry of type 0 that marks it as 32-bit.
        if (resource.type > 0 && resource.id >= 0) {
            // Entries with a string for a type or name carry -1 there and are left out, but their
            // bytes are still checked and stepped over.
            resources << resource;
        }
        // Data is padded to a multiple of four: 5 bytes take up 8. The stored size stays 5.
        pos = pos + headerSize + qsizetype{(dataSize + 3) / 4} * 4;
    }
    return true;
}

// The root block starts at offset 0. Where it ends is not compared with the size of the data.
bool readVersionRecord(const QByteArray &data, VersionNode &root) {
    qsizetype end = 0;
    return readNode(data, 0, root, end);
}
