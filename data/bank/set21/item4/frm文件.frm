VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "字符个数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1860
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   2055
   End
   Begin VB.CommandButton Command1 
      Caption         =   "统计"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1080
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    List1.AddItem "计算机"
    List1.AddItem "程序设计"
    List1.AddItem "中华人民共和国"
    List1.AddItem "VB语言"
    List1.AddItem "等级考试"
End Sub

Private Sub Command1_Click()
    Dim i As Integer, s As String
    Open App.Path & "\out4.txt" For Output As #1
    For i = 0 To ?
        s = ?
        Print #1, s & "：" & ?
    Next i
    Close #1
End Sub
