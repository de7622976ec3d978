#pragma once

#include <string>

// Whether the folder is the user's own, as ssh asks of its folder before it trusts a file
// there: owned by the process's effective user and writable by no group and no other user,
// and reached only through folders and symbolic links that no other user can replace,
// each owned by the user or by root and writable by no one else, unless it is sticky (as
// /tmp is: no one may remove or rename another's entry there), and through no link that
// MayFollowLink (LinkResolution.h) refuses. Otherwise another user
// could plant a link in it, or swap it for a folder of their own, and steer what the
// program reads and writes. A folder that does not exist yet is judged by the folders
// above it, where the program would create it for the user alone.
bool IsUsersOwnFolder(const std::string& folder);
