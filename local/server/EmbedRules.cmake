# Writes OUTPUT, a source file that holds the text of each of FILES under its bare name.
set(entries "")
foreach(path IN LISTS FILES)
  cmake_path(GET path STEM name)
  file(READ "${path}" text)
  string(APPEND entries "{\"${name}\", R\"json(${text})json\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "#include \"server/Rules.h\"\n\n"
     "std::map<std::string, std::string_view> vardel::server::rule_files() {\nreturn {\n${entries}};\n}\n")
