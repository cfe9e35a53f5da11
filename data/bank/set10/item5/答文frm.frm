VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "矩阵"
   ClientHeight    =   3600
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5280
   LinkTopic       =   "Form1"
   ScaleHeight     =   3600
   ScaleWidth      =   5280
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2760
      Left            =   240
      TabIndex        =   0
      Top             =   360
      Width           =   2175
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   375
      Left            =   2640
      TabIndex        =   1
      Top             =   360
      Width           =   2415
   End
   Begin VB.CommandButton Command1 
      Caption         =   "读入"
      Height          =   495
      Left            =   3000
      TabIndex        =   2
      Top             =   1320
      Width           =   1455
   End
   Begin VB.CommandButton Command2 
      Caption         =   "按列求和"
      Height          =   495
      Left            =   3000
      TabIndex        =   3
      Top             =   2280
      Width           =   1455
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim a(1 To 10, 1 To 10) As Integer

Private Sub Command1_Click()
    Dim i As Integer, j As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 10
        For j = 1 To 10
            Input #1, a(i, j)
        Next j
    Next i
    Close #1
    Label1.Caption = "已读入10行10列数据"
End Sub

Private Sub Command2_Click()
    Dim i As Integer, j As Integer, s As Integer
    Open App.Path & "\out5.txt" For Output As #2
    For j = 1 To 10
        s = 0
        For i = 1 To 10
            s = s + a(i, j)
        Next i
        List1.AddItem "第" & j & "列：" & s
        Print #2, s
    Next j
    Close #2
End Sub
