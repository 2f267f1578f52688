#pragma once
// The database password as the project settings file stores it: sealed for the current user
// with a secret key kept in a key file that only this user can read (libsodium secretbox),
// written as "SBX1:" and the Base64 of nonce and cipher text. Values without that marker are
// clear passwords of older settings files and are accepted as they are.

#include <string>

// The sealed text of a password; an empty password stays empty.
std::string Protect_Password(const std::string& clear);
// The clear password of a stored value: a sealed one is opened (empty when it cannot be, for
// example when it was sealed on another account), any other value is a clear one.
std::string Unprotect_Password(const std::string& stored);
bool Is_Protected_Password(const std::string& stored);

// The key file: "db_password.key" in the program's configuration folder, created on first use
// with mode 0600. Tests point it elsewhere.
std::string Password_Key_File();
void Set_Password_Key_File(const std::string& fileName);
