// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Kestrum and Parabix authors

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The resources of a compiled Windows resource file (.res), as the resource
// compiler wrote them.
struct Resource {
    int type = 0; // numeric type: 3 icon, 14 icon group, 16 version
    int id = 0;   // numeric name
    int language = 0;
    QByteArray data;
};

// Reads every resource with a numeric type and name; false on a malformed file.
bool readResourceFile(const QByteArray &file, QList<Resource> &resources);

// One node of a version record (VS_VERSIONINFO and the blocks below it).
struct VersionNode {
    QString key;
    bool isText = false;
    QByteArray value; // binary value (isText false)
    QString text;     // text value (isText true)
    QList<VersionNode> children;

    [[nodiscard]] const VersionNode *child(const QString &childKey) const;
};

// Parses a version resource's data; false on a malformed record.
bool readVersionRecord(const QByteArray &data, VersionNode &root);
